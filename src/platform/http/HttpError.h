#pragma once
// Why a request brought no usable answer.
#include <string>

namespace platform::http {

struct HttpError {
    enum Kind : int {
        // No answer: no connection, a refused or broken one, a failed certificate check.
        Transport,
        // The server answered with a status outside 200-299.
        Status,
        // Nothing moved for longer than the idle time-out.
        IdleTimeout,
        // The answer grew beyond what the client keeps.
        AnswerTooLarge,
    };

    Kind kind = Transport;
    // The HTTP status for Status, else 0.
    long status = 0;
    std::string message;
};

}  // namespace platform::http
