#pragma once
// A failure of the record and replay driver: its message text stands as it is, with no position.
#include <stdexcept>
#include <string>

namespace lattix::reproduce {

class ReproduceError : public std::runtime_error {
public:
    explicit ReproduceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lattix::reproduce
