#pragma once
// Counts the decimal digits of a 32-bit integer.
#include <cstdint>

namespace sproutfall::util {

class IntegerUtil {
public:
    // 1 for 0; a negative number counts as its magnitude (-2147483648 has 10).
    static int countDigits(int32_t n);
};

}  // namespace sproutfall::util
