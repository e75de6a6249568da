/*
 * Maps coordinates to cells of a size-capped grid, using the origin and scale that fit derives
 * from the bounds.
 */
#include "sproutfall/scene/battle/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace sproutfall::scene::battle {

void GridLayout::fit(double left, double right, double top, double bottom, double largestR, int32_t maxSide) {
    originX = left;
    originY = top;
    columns = 1;
    rows = 1;
    perCell = 0;
    const double width = right - left;
    const double height = bottom - top;
    // For bounds of 640 each way, radius 5 and maxSide 32, cells are 20 wide, not 10; 640 / 20 + 1
    // gives 33, which the min below cuts to 32.
    const double size = std::max({2 * largestR, width / maxSide, height / maxSide});
    if (std::isfinite(width) && std::isfinite(height) && std::isfinite(size) && size > 0) {
        perCell = 1 / size;
        columns = std::min(maxSide, int32_t(width * perCell) + 1);
        rows = std::min(maxSide, int32_t(height * perCell) + 1);
    }
}

int32_t GridLayout::column(double x) const {
    const double c = (x - originX) * perCell;
    // The negated test also catches NaN.
    if (!(c > 0)) return 0;
    if (c >= columns - 1) return columns - 1;
    return int32_t(c);
}

int32_t GridLayout::row(double y) const {
    const double r = (y - originY) * perCell;
    if (!(r > 0)) return 0;
    // Compared before the cast, which is undefined for values beyond int32_t.
    if (r >= rows - 1) return rows - 1;
    return int32_t(r);
}

}  // namespace sproutfall::scene::battle
