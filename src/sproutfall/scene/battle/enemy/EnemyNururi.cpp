#include "sproutfall/scene/battle/enemy/EnemyNururi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sproutfall::scene::battle::enemy {

EnemyNururi::EnemyNururi(int32_t capacity)
    : head(size_t(MAX_CELLS_A_SIDE) * MAX_CELLS_A_SIDE, -1),
      next(size_t(capacity), -1),
      previous(size_t(capacity), -1),
      cell(size_t(capacity), -1),
      centreX(size_t(capacity)),
      centreY(size_t(capacity)),
      radius(size_t(capacity)) {}

void EnemyNururi::nururi(const std::shared_ptr<Enemy>& enemy, context::LoopVector<Enemy>& list) {
    place(list);
    passNururi(*enemy, list);
}

void EnemyNururi::passNururi(Enemy& enemy, const context::LoopVector<Enemy>& list) {
    if (!placed) place(list);
    const Enemy& self = enemy;
    // On the ground: the height is left out.
    const double x = self.point.x + self.hitPoint.x;
    const double y = self.point.y + self.hitPoint.y;
    // No pair reaches farther than this, and the cells are ordered as the coordinates are, so
    // every neighbour that can pass the box test lies in the cells between the reach's corners.
    const double reach = self.hitR + largestR;
    const int32_t left = column(x - reach);
    const int32_t right = column(x + reach);
    const int32_t top = row(y - reach);
    const int32_t bottom = row(y + reach);
    int32_t overlaps = 0;
    for (int32_t r = top; r <= bottom; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            for (int32_t slot = head[size_t(r * columns + c)]; slot >= 0; slot = next[size_t(slot)]) {
                const size_t s = size_t(slot);
                const Enemy* other = list.vector[s].get();
                if (!other || other == &self) continue;
                const double pair = self.hitR + radius[s];
                const double ex = centreX[s];
                const double ey = centreY[s];
                if (!(y - pair < ey && ey < y + pair && x - pair < ex && ex < x + pair)) continue;
                if ((x - ex) * (x - ex) + (y - ey) * (y - ey) < pair * pair) ++overlaps;
            }
        }
    }
    // Each slow-down scales the push by the same factor, so the order of the neighbours is no matter.
    for (; overlaps > 0; --overlaps) enemy.calcIsNururi();
}

void EnemyNururi::passMoved(int32_t slot, const Enemy& enemy) {
    if (!placed) return;
    largestR = std::max(largestR, enemy.hitR);
    const int32_t to = keep(slot, enemy);
    const int32_t from = cell[size_t(slot)];
    if (from == to) return;
    if (from >= 0) unlink(slot);
    link(slot, to);
}

void EnemyNururi::place(const context::LoopVector<Enemy>& list) {
    placed = true;
    largestR = 0;
    constexpr double inf = std::numeric_limits<double>::infinity();
    double left = inf, right = -inf, top = inf, bottom = -inf;
    for (const auto& slot : list.vector) {
        const Enemy* e = slot.get();
        if (!e) continue;
        largestR = std::max(largestR, e->hitR);
        const double x = e->point.x + e->hitPoint.x;
        const double y = e->point.y + e->hitPoint.y;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // A cell as wide as the largest pair of hit radii, so that a walker's reach covers three cells
    // a side; wider where the crowd is spread over more than the cells allowed a side.
    originX = left;
    originY = top;
    columns = 1;
    rows = 1;
    perCell = 0;
    const double width = right - left;
    const double height = bottom - top;
    const double size = std::max({2 * largestR, width / MAX_CELLS_A_SIDE, height / MAX_CELLS_A_SIDE});
    if (std::isfinite(width) && std::isfinite(height) && std::isfinite(size) && size > 0) {
        perCell = 1 / size;
        columns = std::min(MAX_CELLS_A_SIDE, int32_t(width * perCell) + 1);
        rows = std::min(MAX_CELLS_A_SIDE, int32_t(height * perCell) + 1);
    }
    std::fill(head.begin(), head.begin() + columns * rows, -1);
    for (size_t slot = 0; slot < list.vector.size(); ++slot) {
        cell[slot] = -1;
        if (const Enemy* e = list.vector[slot].get()) link(int32_t(slot), keep(int32_t(slot), *e));
    }
}

// Clamped to the grid, so that a walker that has left the area the grid was made for lies in an
// edge cell; a coordinate that is not a number (it passes no test) lies in the first.
int32_t EnemyNururi::column(double x) const {
    const double c = (x - originX) * perCell;
    if (!(c > 0)) return 0;
    if (c >= columns - 1) return columns - 1;
    return int32_t(c);
}

int32_t EnemyNururi::row(double y) const {
    const double r = (y - originY) * perCell;
    if (!(r > 0)) return 0;
    if (r >= rows - 1) return rows - 1;
    return int32_t(r);
}

int32_t EnemyNururi::keep(int32_t slot, const Enemy& enemy) {
    const size_t s = size_t(slot);
    centreX[s] = enemy.point.x + enemy.hitPoint.x;
    centreY[s] = enemy.point.y + enemy.hitPoint.y;
    radius[s] = enemy.hitR;
    return row(centreY[s]) * columns + column(centreX[s]);
}

void EnemyNururi::link(int32_t slot, int32_t to) {
    const size_t s = size_t(slot);
    cell[s] = to;
    previous[s] = -1;
    next[s] = head[size_t(to)];
    if (next[s] >= 0) previous[size_t(next[s])] = slot;
    head[size_t(to)] = slot;
}

void EnemyNururi::unlink(int32_t slot) {
    const size_t s = size_t(slot);
    if (previous[s] >= 0)
        next[size_t(previous[s])] = next[s];
    else
        head[size_t(cell[s])] = next[s];
    if (next[s] >= 0) previous[size_t(next[s])] = previous[s];
    cell[s] = -1;
}

}  // namespace sproutfall::scene::battle::enemy
