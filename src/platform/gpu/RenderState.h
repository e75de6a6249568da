#pragma once
// What a display object is drawn with: its matrix into target pixels, its alpha and the colour
// multiplier it inherits (the classic layer darkens whole clips this way).
#include <cstdint>

#include "platform/geom/Matrix.h"

namespace platform::gpu {

struct RenderState {
    geom::Matrix matrix;
    double alpha = 1;
    double red = 1, green = 1, blue = 1;

    // A colour 0xRRGGBB with the multipliers applied.
    uint32_t tint(uint32_t rgb) const {
        if (red == 1 && green == 1 && blue == 1) return rgb;
        auto ch = [](uint32_t v, double m) { return uint32_t(double(v & 0xFF) * m + 0.5) & 0xFF; };
        return (ch(rgb >> 16, red) << 16) | (ch(rgb >> 8, green) << 8) | ch(rgb, blue);
    }
};

}  // namespace platform::gpu
