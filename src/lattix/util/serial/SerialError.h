#pragma once
// The failure of a read or a write of serialized text: what was wrong and, for reads, where.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace lattix::util::serial {

class SerialError : public std::runtime_error {
public:
    static constexpr size_t kNoOffset = size_t(-1);
    explicit SerialError(const std::string& message, size_t offset = kNoOffset);

    // The byte offset in the text at which reading stopped; kNoOffset for write failures.
    size_t offset() const { return offset_; }
    // The message without the location.
    const std::string& detail() const { return detail_; }

private:
    size_t offset_;
    std::string detail_;
};

}  // namespace lattix::util::serial
