#include "sproutfall/scene/battle/TargetCircles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sproutfall::scene::battle {

TargetCircles::TargetCircles(size_t capacity)
    : target(capacity),
      centre(capacity),
      r(capacity),
      cellOf(capacity, -1),
      cellStart(size_t(MAX_CELLS_A_SIDE) * MAX_CELLS_A_SIDE + 1, 0),
      cellSlots(capacity),
      marks(capacity / 64 + 1, 0) {}

// The reach test of a circle asks, of a target of radius a, that its centre lie strictly inside
// the attack's box widened by the attack's radius and a (a line's: by its width and a). Rounded
// sums and differences keep their order, so with a no larger than the largest radius read, the
// box widened by the largest radius holds every centre that can pass.
bool TargetCircles::cover(const attack::AttackArea::Reach& reach, Box& box) const {
    if (reach.circle) {
        const double s = reach.r + largestR;
        box = {reach.x - s, reach.x + s, reach.y - s, reach.y + s};
    } else {
        const double s = largestR + reach.width;
        box = {reach.left - s, reach.right + s, reach.top - s, reach.bottom + s};
    }
    // A box without finite edges narrows nothing.
    return std::isfinite(box.left) && std::isfinite(box.right) && std::isfinite(box.top) && std::isfinite(box.bottom);
}

void TargetCircles::makeGrid() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    largestR = -inf;
    left = inf;
    right = -inf;
    top = inf;
    bottom = -inf;
    const size_t slots = size_t(readSlots);
    for (size_t slot = 0; slot < slots; ++slot) {
        if (!target[slot]) continue;
        largestR = std::max(largestR, r[slot]);
        const platform::geom::Point& p = centre[slot];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    grid.fit(left, right, top, bottom, largestR, MAX_CELLS_A_SIDE);
    // The slots counted into their cells, then laid out cell after cell.
    const size_t cells = size_t(grid.columns) * size_t(grid.rows);
    std::fill(cellStart.begin(), cellStart.begin() + std::ptrdiff_t(cells) + 1, 0);
    for (size_t slot = 0; slot < slots; ++slot) {
        cellOf[slot] = -1;
        const platform::geom::Point& p = centre[slot];
        if (!target[slot] || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        cellOf[slot] = grid.cell(p.x, p.y);
        ++cellStart[size_t(cellOf[slot]) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    // cellStart[c] is used as the fill point of cell c, then moved back by one cell.
    for (size_t slot = 0; slot < slots; ++slot)
        if (cellOf[slot] >= 0) cellSlots[size_t(cellStart[size_t(cellOf[slot])]++)] = int32_t(slot);
    for (size_t c = cells; c > 0; --c) cellStart[c] = cellStart[c - 1];
    cellStart[0] = 0;
}

void TargetCircles::markCells(const Box& box) {
    // No centre read lies inside a box beyond the centres' own bounds.
    if (!(box.left < right && left < box.right && box.top < bottom && top < box.bottom)) return;
    const int32_t c0 = grid.column(box.left), c1 = grid.column(box.right);
    const int32_t r0 = grid.row(box.top), r1 = grid.row(box.bottom);
    firstMark = std::numeric_limits<int32_t>::max();
    lastMark = -1;
    for (int32_t rr = r0; rr <= r1; ++rr) {
        for (int32_t c = c0; c <= c1; ++c) {
            const size_t cell = size_t(rr * grid.columns + c);
            for (int32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
                const int32_t slot = cellSlots[size_t(i)];
                const int32_t word = slot / 64;
                marks[size_t(word)] |= uint64_t(1) << (slot % 64);
                firstMark = std::min(firstMark, word);
                lastMark = std::max(lastMark, word);
            }
        }
    }
    if (lastMark < 0) firstMark = 0;
}

}  // namespace sproutfall::scene::battle
