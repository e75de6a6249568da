#pragma once
// The error the framework throws: a message and the position of the check that failed.
#include <stdexcept>
#include <string>

#include "logging/SourcePos.h"

namespace logging {

class TolvaError : public std::runtime_error {
public:
    TolvaError(std::string message, SourcePos pos);

    const std::string& message() const { return message_; }
    const SourcePos& pos() const { return pos_; }
    // "[TolvaError " + message + "]"
    std::string toString() const;

private:
    std::string message_;
    SourcePos pos_;
};

}  // namespace logging
