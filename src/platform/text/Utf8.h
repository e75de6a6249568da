#pragma once
// Walking UTF-8 text by code point; a broken sequence reads as U+FFFD, one byte at a time.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::text {

class Utf8 {
public:
    // The code point at `pos`, moving `pos` past it.
    static uint32_t next(const std::string& s, size_t& pos);
    static std::vector<uint32_t> decode(const std::string& s);
    static std::string encode(uint32_t cp);
    // The byte offsets where each code point starts, and the end.
    static std::vector<size_t> boundaries(const std::string& s);
    static size_t length(const std::string& s) { return boundaries(s).size() - 1; }
};

}  // namespace platform::text
