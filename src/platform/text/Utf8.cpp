/*
 * Converts between UTF-8 bytes and code points. Decoding and finding boundaries both step through
 * next, so they agree on where each code point starts, broken bytes included. Next moves at least
 * one byte forward on each call, which is what ends their loops.
 */
#include "platform/text/Utf8.h"

namespace platform::text {

// The caller must keep pos below s.size(). The first byte gives the length and its high bits, and
// each further byte adds six: E3 81 82 gives 3, 1 and 2, which make U+3042.
uint32_t Utf8::next(const std::string& s, size_t& pos) {
    const auto b0 = uint8_t(s[pos]);
    auto cont = [&](size_t i) { return i < s.size() && (uint8_t(s[i]) & 0xC0) == 0x80; };
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len = 0;
    uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0)
        len = 2, cp = b0 & 0x1F;
    else if ((b0 & 0xF0) == 0xE0)
        len = 3, cp = b0 & 0x0F;
    else if ((b0 & 0xF8) == 0xF0)
        len = 4, cp = b0 & 0x07;
    if (len == 0) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < len; ++i) {
        if (!cont(pos + size_t(i))) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (uint8_t(s[pos + size_t(i)]) & 0x3F);
    }
    // Rejects values written in more bytes than they need, surrogates, and values past U+10FFFF.
    // C0 80 would decode to 0, below 0x80, so it reads as two U+FFFD, one per byte.
    const uint32_t min = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += size_t(len);
    return cp;
}

std::vector<uint32_t> Utf8::decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t pos = 0; pos < s.size();) out.push_back(next(s, pos));
    return out;
}

std::string Utf8::encode(uint32_t cp) {
    std::string o;
    if (cp < 0x80) {
        o += char(cp);
    } else if (cp < 0x800) {
        o += char(0xC0 | (cp >> 6));
        o += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        o += char(0xE0 | (cp >> 12));
        o += char(0x80 | ((cp >> 6) & 0x3F));
        o += char(0x80 | (cp & 0x3F));
    } else {
        o += char(0xF0 | (cp >> 18));
        o += char(0x80 | ((cp >> 12) & 0x3F));
        o += char(0x80 | ((cp >> 6) & 0x3F));
        o += char(0x80 | (cp & 0x3F));
    }
    return o;
}

std::vector<size_t> Utf8::boundaries(const std::string& s) {
    std::vector<size_t> out;
    size_t pos = 0;
    while (pos < s.size()) {
        out.push_back(pos);
        next(s, pos);
    }
    // The end offset makes the list one longer than the text: "aあ" gives 0, 1, 4, and an empty
    // text gives just 0.
    out.push_back(s.size());
    return out;
}

}  // namespace platform::text
