/*
 * Sends form POSTs through one curl multi handle and reports how they ended. post() sets up a
 * Transfer and hands it to curl; pollCompletions() drives the sockets, and finish() moves ended
 * transfers from transfers_ to ended_, from which the handlers are called. Failures before the
 * start go into ended_ too, so handlers run only from the poll. The curl callbacks run inside
 * curl_multi_perform and note activity for the idle check.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/http/HttpRequestDefaults.h"

namespace platform::http {

// Owns the curl handle and its header list, and holds the buffers and counters that curl's
// callbacks write to. curl keeps raw pointers into it, so it must stay at one address until the
// handle is cleaned up; the unique_ptr ensures that.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string answer;
    bool tooLarge = false;
    const runtime::Clock* clock = nullptr;
    int64_t idleMicros = 0;
    int64_t lastActivityMicros = 0;
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
    AnswerHandler onAnswer;
    ErrorHandler onError;
    char errorText[CURL_ERROR_SIZE] = {};

    void touched() { lastActivityMicros = clock->nowMicros(); }

    ~Transfer() {
        // The handle goes first, as curl does not copy the header list and may use it until then.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    const size_t n = size * count;
    t->touched();
    if (t->answer.size() + n > CurlHttpClient::MAX_ANSWER_BYTES) {
        // curl reports just a write error for this, so the flag lets pollCompletions give the real
        // cause.
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->answer.append(data, n);
    return n;
}

// curl also calls this when nothing moves, so only a changed byte count counts as activity.
// Returning anything but 0 for an ordinary report could abort the transfer.
int onProgress(void* user, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    if (downNow != t->lastDown || upNow != t->lastUp) {
        t->lastDown = downNow;
        t->lastUp = upNow;
        t->touched();
    }
    return 0;
}

std::string escape(CURL* easy, const std::string& text) {
    // Given a length of 0 curl measures the text itself, which for an empty string finds 0 again.
    char* e = curl_easy_escape(easy, text.data(), int(text.size()));
    if (!e) throw std::bad_alloc();
    std::string out(e);
    curl_free(e);
    return out;
}

void globalInit() {
    static std::once_flag once;
    // If the start fails and throws, the flag stays unset and the next caller tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
    });
}

}  // namespace

// The runtime and a clock passed in are held by reference, so both must outlive the client.
CurlHttpClient::CurlHttpClient(runtime::Runtime& runtime, const runtime::Clock* clock)
    : runtime_(runtime), clock_(clock ? *clock : ownClock_) {
    globalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl cannot make a transfer set");
}

// Clearing the shared flag tells a pollCompletions() still on the stack, whose handler destroyed
// this client, to touch no member again. Handlers that have not run by now are dropped uncalled.
CurlHttpClient::~CurlHttpClient() {
    *alive_ = false;
    if (registered_) runtime_.removeNetworkPoller(*this);
    // Easy handles must leave the multi handle before they are cleaned up, and the multi handle
    // goes last.
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(asMulti(multi_), easy);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

// Affects later posts only; a transfer under way keeps the limit it was sent with.
void CurlHttpClient::setIdleTimeoutMillis(int64_t millis) { idleTimeoutMillis_ = std::max<int64_t>(1, millis); }

std::string CurlHttpClient::formBody(const HttpRequest& request) {
    globalInit();
    // curl_easy_escape needs a handle only for historical reasons; any will do.
    std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) throw std::bad_alloc();
    std::string body;
    // Fields a = "x y" and b = "1&2" give a=x%20y&b=1%262.
    for (const auto& f : request.fields()) {
        if (!body.empty()) body += '&';
        body += escape(easy.get(), f.name);
        body += '=';
        body += escape(easy.get(), f.value);
    }
    return body;
}

// Queues the error instead of calling onError, which keeps post() from running a handler itself.
// Registering makes sure a poll comes to deliver it.
void CurlHttpClient::fail(AnswerHandler onAnswer, ErrorHandler onError, HttpError error) {
    ended_.push_back({std::nullopt, std::move(error), std::move(onAnswer), std::move(onError)});
    updateRegistration();
}

void CurlHttpClient::post(const HttpRequest& request, AnswerHandler onAnswer, ErrorHandler onError) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) return fail(std::move(onAnswer), std::move(onError), {HttpError::Transport, 0, "no transfer handle"});
    t->clock = &clock_;
    t->idleMicros = idleTimeoutMillis_.value_or(HttpRequestDefaults::idleTimeoutMillis()) * 1000;
    t->touched();
    t->onAnswer = std::move(onAnswer);
    t->onError = std::move(onError);

    const std::string body = formBody(request);
    CURL* e = t->easy;
    // Without this header curl holds a longer body back for a second waiting for "100 Continue".
    t->headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(e, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is not followed, so a 3xx answer ends as a Status error.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, and the
    // local string is gone when post() returns.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Progress reports are off by default; without them the idle check would not notice bytes
    // being sent.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);

    // On failure t still owns the handle and frees it on return; on success the map takes over,
    // keyed by the handle.
    if (curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK) {
        fail(std::move(t->onAnswer), std::move(t->onError), {HttpError::Transport, 0, "cannot start the transfer"});
        return;
    }
    transfers_.emplace(e, std::move(t));
    updateRegistration();
}

// Only records the outcome and calls no handler. pending() stays the same, as the entry just
// changes containers, so the registration needs no update here.
void CurlHttpClient::finish(void* easy, std::optional<std::string> body, HttpError error) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    // Must come before t is destroyed at the end of this method, which cleans up the handle.
    curl_multi_remove_handle(asMulti(multi_), t->easy);
    ended_.push_back({std::move(body), std::move(error), std::move(t->onAnswer), std::move(t->onError)});
}

void CurlHttpClient::checkIdle() {
    const int64_t now = clock_.nowMicros();
    // Collected first, because finish() erases from the map being walked.
    std::vector<void*> idle;
    for (auto& [easy, t] : transfers_)
        if (now - t->lastActivityMicros > t->idleMicros) idle.push_back(easy);
    for (void* easy : idle)
        finish(easy, std::nullopt,
               {HttpError::IdleTimeout, 0,
                "no data for " + std::to_string(transfers_.at(easy)->idleMicros / 1000) + " ms"});
}

void CurlHttpClient::pollCompletions() {
    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Copied out of the message, which is no longer valid once finish() removes the
            // handle.
            CURL* easy = msg->easy_handle;
            const CURLcode result = msg->data.result;
            Transfer& t = *transfers_.at(easy);
            if (result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                if (status >= 200 && status <= 299)
                    finish(easy, std::move(t.answer), {});
                else
                    finish(easy, std::nullopt, {HttpError::Status, status, "HTTP status " + std::to_string(status)});
            } else if (t.tooLarge) {
                finish(easy, std::nullopt,
                       {HttpError::AnswerTooLarge, 0,
                        "the answer is larger than " + std::to_string(MAX_ANSWER_BYTES) + " bytes"});
            } else {
                // curl does not fill the error buffer for each failure; the general text for the
                // code stands in then.
                std::string text = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
                finish(easy, std::nullopt, {HttpError::Transport, 0, std::move(text)});
            }
        }
        // Runs after the completions are taken, so a transfer that ended in this poll is not
        // reported as idle.
        checkIdle();
    }
    while (!ended_.empty()) {
        // Taken off the queue before the call, so a handler that throws is not called twice and
        // one that posts may add to the queue.
        Ended e = std::move(ended_.front());
        ended_.pop_front();
        // This copy keeps the flag readable after a handler has destroyed the client.
        std::shared_ptr<bool> alive = alive_;
        if (e.body) {
            if (e.onAnswer) e.onAnswer(*e.body);
        } else if (e.onError) {
            e.onError(e.error);
        }
        if (!*alive) return;  // a handler let go of this client
    }
    updateRegistration();
}

void CurlHttpClient::updateRegistration() {
    // Polled only while something is under way, so that an idle game is not woken for nothing.
    const bool busy = pending() > 0;
    if (busy && !registered_)
        runtime_.addNetworkPoller(*this);
    else if (!busy && registered_)
        runtime_.removeNetworkPoller(*this);
    registered_ = busy;
}

}  // namespace platform::http
