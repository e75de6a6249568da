/*
 * Walks the text one character at a time: the lead byte gives the length and the range allowed for
 * the second byte. An empty text is valid.
 */
#include "lattix/util/serial/Utf8.h"

namespace lattix::util::serial {

bool Utf8::valid(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned lo = 0x80, hi = 0xBF;  // range of the first continuation byte
        // C0, C1, stray continuation bytes and F5 upwards match no branch and fail.
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c == 0xE0)
            extra = 2, lo = 0xA0;
        else if (c == 0xED)
            extra = 2, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF)
            extra = 2;
        else if (c == 0xF0)
            extra = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3)
            extra = 3;
        else if (c == 0xF4)
            extra = 3, hi = 0x8F;
        else
            return false;
        if (end - p <= extra) return false;
        if (p[1] < lo || p[1] > hi) return false;
        // Only the second byte has a special range. ED A0 80, a surrogate, has already failed
        // because A0 is above 9F.
        for (int i = 2; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += extra + 1;
    }
    return true;
}

}  // namespace lattix::util::serial
