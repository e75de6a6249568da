/*
 * Accumulates digits in 64 bits and narrows to 32 at the end, so overlong input ends in 0 instead
 * of overflowing.
 */
#include "sproutfall/gaming/IntegerTextUtil.h"

#include <cctype>
#include <limits>

namespace sproutfall::gaming {

int32_t IntegerTextUtil::leadingInteger(const std::string& text) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        // One past the maximum must pass here, because "-2147483648" is valid; without a minus
        // sign, 2147483648 is turned down by the final range check.
        if (value > kMax + 1) return 0;
    }
    if (digits == 0) return 0;
    if (negative) value = -value;
    return value < kMin || value > kMax ? 0 : int32_t(value);
}

}  // namespace sproutfall::gaming
