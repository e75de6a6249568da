/*
 * Queues reports as form requests and posts them one by one. sendLog appends to waiting_ and calls
 * postNext, which starts a post only when none is running; each answer or failure clears posting_
 * and calls postNext again, so the queue drains itself. A failed report is logged and not sent
 * again.
 */
#include "sproutfall/operation/serverLog/LogSender_qm.h"

#include "platform/http/CurlHttpClient.h"
#include "sproutfall/SproutfallNote.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/operation/serverLog/PayloadDigest.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::operation::serverLog {

using lattix::util::Value;

LATTIX_GEAR_META_TABLE(LogSender_qm, lattix::core::GearHolderImpl,
                       M::absorb("globalStatus", &LogSender_qm::globalStatus))

LogSender_qm::LogSender_qm() : LogSender_qm(nullptr, ReportHosts{}) {}

LogSender_qm::LogSender_qm(std::shared_ptr<platform::http::HttpClient> client, ReportHosts hosts)
    : note({SproutfallNote::of(SproutfallNote::Tolva), SproutfallNote::of(SproutfallNote::SystemMessage)}),
      client_(std::move(client)),
      hosts_(std::move(hosts)) {}

platform::http::HttpClient& LogSender_qm::client() {
    // A client passed to the constructor is kept; the curl client is made only when none was
    // given.
    if (!client_) client_ = std::make_shared<platform::http::CurlHttpClient>(util::PlatformContext::runtime());
    return *client_;
}

// createRequest takes its address from here, so a subclass can change the endpoint by overriding
// this alone.
std::string LogSender_qm::getApi() const { return hosts_.production + ReportHosts::PATH; }

platform::http::HttpRequest LogSender_qm::createRequest(const std::string& errorDesc, const std::string& playData,
                                                        const std::string& errorId) const {
    // Each link down to the user id may be absent, and the placeholder stays unless all are
    // present. The same value then fills both user_id and UUID.
    std::string userId = UNKNOWN_ID;
    if (globalStatus && globalStatus->saveData && globalStatus->saveData->userId)
        userId = *globalStatus->saveData->userId;
    platform::http::HttpRequest request(getApi());
    request.addField("user_id", userId)
        .addField("UUID", userId)
        .addField("version", util::ApplicationUtil::getVersion())
        .addField("error_id", errorId)
        .addField("error_desc", errorDesc)
        .addField("play_data", playData);
    return request;
}

void LogSender_qm::sendLog(const std::string& errorDesc, const std::string& playData, const std::string& errorId) {
    note.log(Value(toString() + " send"), LATTIX_POS);
    // The form is built now, so the user id and version are those at the time of the report, even
    // if it waits behind others.
    waiting_.push_back(createRequest(errorDesc, playData, errorId));
    note.log(Value("variables.play_data = " + PayloadDigest::of(playData)), LATTIX_POS);
    postNext();
    note.log(Value(toString() + " send"), LATTIX_POS);
}

void LogSender_qm::postNext() {
    if (posting_ || waiting_.empty()) return;
    // Set before the post, because a client that answers within the call clears it again; setting
    // it afterwards would leave the queue blocked.
    posting_ = true;
    const auto request = std::move(waiting_.front());
    waiting_.pop_front();
    // The handlers hold only a weak reference, so a pending request does not keep the sender
    // alive, and an answer after its end is ignored.
    std::weak_ptr<LogSender_qm> self = sharedAs<LogSender_qm>();
    // A client that cannot even take the request must not hold back the reports after it.
    try {
        client().post(
            request,
            [self](const std::string& answer) {
                if (auto s = self.lock()) {
                    // Cleared before postNext, which returns at once while it is set.
                    s->posting_ = false;
                    s->complete(answer);
                    s->postNext();
                }
            },
            [self](const platform::http::HttpError& e) {
                if (auto s = self.lock()) {
                    s->posting_ = false;
                    s->error(e);
                    s->postNext();
                }
            });
    } catch (...) {
        // The request has already left the queue, so it is dropped. Those behind it wait for the
        // next sendLog, since the exception goes on to the caller.
        posting_ = false;
        throw;
    }
}

void LogSender_qm::complete(const std::string& answer) {
    try {
        note.log(Value(toString() + " send complete " + answer), LATTIX_POS);
    } catch (const std::exception& e) {
        note.log(Value(toString() + " error " + e.what()), LATTIX_POS);
    }
}

void LogSender_qm::error(const platform::http::HttpError& event) {
    std::string text = "[HttpError kind=" + std::to_string(int(event.kind));
    // A zero status is left out, so the text reads "[HttpError kind=1 message=...]" without one
    // and "[HttpError kind=1 status=503 message=...]" with one.
    if (event.status) text += " status=" + std::to_string(event.status);
    text += " message=" + event.message + "]";
    note.log(Value(toString() + " error " + text), LATTIX_POS);
}

}  // namespace sproutfall::operation::serverLog
