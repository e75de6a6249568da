#pragma once
// The platform's HTTP client as the game uses it: send a form POST, hear later of its answer text
// or of its error.
#include <functional>
#include <string>

#include "platform/http/HttpError.h"
#include "platform/http/HttpRequest.h"

namespace platform::http {

class HttpClient {
public:
    using AnswerHandler = std::function<void(const std::string& body)>;
    using ErrorHandler = std::function<void(const HttpError& error)>;

    virtual ~HttpClient() = default;
    // Returns at once. Exactly one of the handlers is called later, between frames, never inside
    // this call: onAnswer with the body of a 2xx answer, onError for anything else.
    virtual void post(const HttpRequest& request, AnswerHandler onAnswer, ErrorHandler onError) = 0;
};

}  // namespace platform::http
