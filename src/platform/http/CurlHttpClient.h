#pragma once
// The HTTP client of the game over libcurl's multi interface, on the main thread: post() only
// queues a transfer; the runtime's between-frames poll moves every transfer on and calls the
// handlers of those that ended. HTTPS peers are always verified (certificate and host name).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/NetworkPoller.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SteadyClock.h"

namespace platform::http {

class CurlHttpClient : public HttpClient, public runtime::NetworkPoller {
public:
    // Answers larger than this fail rather than fill the memory.
    static constexpr size_t MAX_ANSWER_BYTES = 16u << 20;

    // The idle time-out runs on the clock given, by default the real monotonic one: network
    // time is wall time whatever pace the frames keep.
    explicit CurlHttpClient(runtime::Runtime& runtime, const runtime::Clock* clock = nullptr);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Only http and https addresses are sent; any other fails later through onError.
    void post(const HttpRequest& request, AnswerHandler onAnswer, ErrorHandler onError) override;
    // Moves the transfers on, then calls the handlers of those that ended, oldest first. A
    // handler that throws leaves the ones after it for the next poll.
    void pollCompletions() override;

    // This client's own idle time-out; without one, HttpRequestDefaults' is read at each post.
    void setIdleTimeoutMillis(int64_t millis);
    // Transfers sent and not yet ended, and ended ones whose handlers have not run yet.
    size_t pending() const { return transfers_.size() + ended_.size(); }

    // The form body: name=value pairs joined by '&', both percent-encoded (RFC 3986 unreserved
    // characters stay as they are).
    static std::string formBody(const HttpRequest& request);

    // One transfer under way (defined beside the client; opaque elsewhere).
    struct Transfer;

private:
    struct Ended {
        std::optional<std::string> body;
        HttpError error;
        AnswerHandler onAnswer;
        ErrorHandler onError;
    };

    void finish(void* easy, std::optional<std::string> body, HttpError error);
    void checkIdle();
    void updateRegistration();
    void fail(AnswerHandler onAnswer, ErrorHandler onError, HttpError error);

    runtime::Runtime& runtime_;
    runtime::SteadyClock ownClock_;
    const runtime::Clock& clock_;
    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::deque<Ended> ended_;
    std::optional<int64_t> idleTimeoutMillis_;
    bool registered_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::http
