#include "sproutfall/util/IntegerUtil.h"

namespace sproutfall::util {

int IntegerUtil::countDigits(int32_t n) {
    // Dividing the signed value keeps the smallest one in range, where negating it would not.
    int digits = 1;
    for (n /= 10; n != 0; n /= 10) ++digits;
    return digits;
}

}  // namespace sproutfall::util
