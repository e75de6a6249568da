#pragma once
// A buffer of bytes that can travel as a value to a native extension (the PNG of a share).
#include <cstdint>
#include <string>
#include <vector>

#include "lattix/util/Object.h"

namespace sproutfall::extensions {

class ByteArray : public lattix::util::Object {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes_) : bytes(std::move(bytes_)) {}

    std::string toString() const override { return "[ByteArray length=" + std::to_string(bytes.size()) + "]"; }

    std::vector<uint8_t> bytes;
};

}  // namespace sproutfall::extensions
