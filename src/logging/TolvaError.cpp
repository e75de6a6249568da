/*
 * The exception's text is copied into std::runtime_error for what() and also kept whole, with the
 * position.
 */
#include "logging/TolvaError.h"

namespace logging {

TolvaError::TolvaError(std::string message, SourcePos pos)
    : std::runtime_error(message), message_(std::move(message)), pos_(std::move(pos)) {}

std::string TolvaError::toString() const { return "[TolvaError " + message_ + "]"; }

}  // namespace logging
