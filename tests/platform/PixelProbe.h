#pragma once
// Reading and comparing pixels of rendered pictures in tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/image/BitmapData.h"

namespace probe {

// Whether two colours 0xAARRGGBB are alike, channel by channel, within a tolerance.
inline ::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 8) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "pixel %08X, expected %08X", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult pixelNear(const platform::image::BitmapData& b, double x, double y, uint32_t expected,
                                            int tolerance = 8) {
    auto r = near(b.getPixel32(int(x), int(y)), expected, tolerance);
    if (!r) r << " at (" << int(x) << ", " << int(y) << ")";
    return r;
}

}  // namespace probe
