#pragma once
// Measuring what a picture draws, for tests that hold a picture to the size of what it stands for,
// and marks to draw over a picture that is written out to be looked at.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/image/BitmapData.h"

namespace drawn {

// How much of one object covers each pixel, from two pictures of it alone: one over black, one over
// white. A pixel shows c a + g (1 - a) over a ground g, so the two differ by (1 - a) a channel.
struct Coverage {
    std::shared_ptr<platform::image::BitmapData> overBlack, overWhite;

    double at(int x, int y) const {
        if (x < 0 || y < 0 || x >= overBlack->width() || y >= overBlack->height()) return 0;
        const uint32_t b = overBlack->getPixel32(x, y), w = overWhite->getPixel32(x, y);
        int apart = 0;
        for (int shift = 0; shift < 24; shift += 8) apart += int((w >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        return 1 - apart / (3 * 255.0);
    }

    // The distance from (cx, cy) of the farthest pixel covered at least `least`, of those up to
    // `within` away along each axis.
    double farthest(double cx, double cy, double least, double within) const {
        double d = 0;
        const int x0 = std::max(0, int(cx - within)), x1 = std::min(overBlack->width() - 1, int(cx + within));
        const int y0 = std::max(0, int(cy - within)), y1 = std::min(overBlack->height() - 1, int(cy + within));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (at(x, y) >= least) d = std::max(d, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
        return d;
    }

    // The angle from straight up of one edge (side +1 right, -1 left) of a cone pointing up from
    // (ax, ay), filled evenly along each row: where the edge crosses each row from `near` to `far`
    // above the apex, and the line through those points. Where the cone is wide on a row, the
    // crossing is found to a fraction of a pixel from the cover of the pixels out from its middle
    // (a stretched picture draws its edge as a staircase of stretched texels, each partly covered
    // as the edge crosses it); where it is narrow, as its outermost pixel covered at least `least`.
    // Rows where the edge has left the picture, and points far off the line, are left out.
    std::optional<double> coneEdge(double ax, double ay, int side, double least, int near = 15, int far = 400) const {
        const int width = overBlack->width();
        std::vector<std::pair<double, double>> wide, narrow;  // (distance up from the apex, x)
        for (int up = near; up <= far && ay - up >= 0; ++up) {
            const int y = int(ay) - up;
            const int outside = side > 0 ? width - 1 : 0;
            int outermost = -1;
            for (int x = outside; side > 0 ? x > int(ax) : x < int(ax); x -= side)
                if (at(x, y) >= least) {
                    outermost = x;
                    break;
                }
            if (outermost < 0 || outermost == outside) continue;
            narrow.push_back({double(up), side > 0 ? outermost + 1.0 : double(outermost)});
            const int out = (outermost - int(ax)) * side;
            if (out < 12) continue;
            const int middle = int(ax) + side * out / 2;
            const double full = at(middle, y);
            if (full < least) continue;
            double covered = 0;
            for (int x = middle + side; x >= 0 && x < width; x += side) covered += at(x, y) / full;
            wide.push_back({double(up), side > 0 ? middle + 1 + covered : middle - covered});
        }
        const auto& points = wide.size() >= 20 ? wide : narrow;
        double k = 0, x0 = 0;
        for (int pass = 0; pass < 2; ++pass) {
            double n = 0, su = 0, sx = 0, suu = 0, sux = 0;
            for (const auto& [u, x] : points) {
                if (pass == 1 && std::fabs(x - (x0 + k * u)) > 12) continue;
                n += 1, su += u, sx += x, suu += u * u, sux += u * x;
            }
            if (n < 8 || n * suu - su * su <= 0) return std::nullopt;
            k = (n * sux - su * sx) / (n * suu - su * su);
            x0 = (sx - k * su) / n;
        }
        return std::atan(side * k);
    }
};

// Marks: dots two pixels wide along a ray from a point (at an angle from straight up) or a circle.
inline void dot(platform::image::BitmapData& b, double x, double y, uint32_t argb) {
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx) {
            const int px = int(x) + dx, py = int(y) + dy;
            if (px >= 0 && py >= 0 && px < b.width() && py < b.height()) b.setPixel32(px, py, argb);
        }
}
inline void markRay(platform::image::BitmapData& b, double ax, double ay, double fromUp, uint32_t argb) {
    for (double d = 20; d < 1000; d += 3) dot(b, ax + d * std::sin(fromUp), ay - d * std::cos(fromUp), argb);
}
inline void markCircle(platform::image::BitmapData& b, double cx, double cy, double r, uint32_t argb) {
    for (double t = 0; t < 2 * 3.14159265358979323846; t += 1.5 / r)
        dot(b, cx + r * std::cos(t), cy + r * std::sin(t), argb);
}

}  // namespace drawn
