/*
 * Puts the byte offset, when there is one, into the what() text, while detail() keeps the bare
 * message: "bad tag" at 12 gives "serialized text, at byte 12: bad tag".
 */
#include "lattix/util/serial/SerialError.h"

namespace lattix::util::serial {

static std::string located(const std::string& message, size_t offset) {
    if (offset == SerialError::kNoOffset) return "serialized text: " + message;
    return "serialized text, at byte " + std::to_string(offset) + ": " + message;
}

SerialError::SerialError(const std::string& message, size_t offset)
    : std::runtime_error(located(message, offset)), offset_(offset), detail_(message) {}

}  // namespace lattix::util::serial
