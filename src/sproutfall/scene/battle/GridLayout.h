#pragma once
// The layout of a uniform grid of hit centres on the field: where its first cell begins, how wide
// a cell is and how many it has a side. Both searches of the battle that ask "who stands near
// here" (the crowd slow-down and the attack pass) lay out their cells by it.
#include <cstdint>

namespace sproutfall::scene::battle {

struct GridLayout {
    // Cells as wide as the largest pair of hit radii, so that a reach of two radii covers three
    // cells a side; wider where the centres are spread over more than maxSide cells a side.
    // Bounds that are no finite numbers, or all centres on one point with no radius, make one cell.
    void fit(double left, double right, double top, double bottom, double largestR, int32_t maxSide);

    // Clamped to the grid, so that a coordinate beyond the bounds lies in an edge cell, and one
    // that is not a number in the first. Both keep the order of the coordinates, which is what
    // lets the cells of a box's corners bound the cells of every centre inside it.
    int32_t column(double x) const;
    int32_t row(double y) const;
    int32_t cell(double x, double y) const { return row(y) * columns + column(x); }

    double originX = 0;
    double originY = 0;
    // 0 when the grid is a single cell.
    double perCell = 0;
    int32_t columns = 1;
    int32_t rows = 1;
};

}  // namespace sproutfall::scene::battle
