#include "sproutfall/scene/battle/enemy/EnemyNururi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sproutfall::scene::battle::enemy {

namespace {

constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();

// The pair test: strictly inside the box of the two radii, then strictly inside their circle.
// Summed rather than branched on, so that a run of entries is read straight through.
inline int32_t overlaps(double x, double y, double hitR, double ex, double ey, double er) {
    const double pair = hitR + er;
    const bool inBox = (y - pair < ey) & (ey < y + pair) & (x - pair < ex) & (ex < x + pair);
    const bool inCircle = (x - ex) * (x - ex) + (y - ey) * (y - ey) < pair * pair;
    return int32_t(inBox & inCircle);
}

}  // namespace

EnemyNururi::EnemyNururi(int32_t capacity)
    : entryX(size_t(capacity)),
      entryY(size_t(capacity)),
      entryR(size_t(capacity)),
      entrySlot(size_t(capacity), -1),
      cellStart(size_t(MAX_CELLS_A_SIDE) * MAX_CELLS_A_SIDE + 1, 0),
      entryOf(size_t(capacity), -1),
      cellOf(size_t(capacity), -1),
      moverX(size_t(MAX_MOVERS)),
      moverY(size_t(MAX_MOVERS)),
      moverR(size_t(MAX_MOVERS)),
      moverSlot(size_t(MAX_MOVERS), -1),
      moverOf(size_t(capacity), -1) {}

void EnemyNururi::nururi(const std::shared_ptr<Enemy>& enemy, context::LoopVector<Enemy>& list) {
    place(list);
    int32_t slot = 0;
    while (slot < list.length && list.vector[size_t(slot)] != enemy) ++slot;
    passNururi(slot < list.length ? slot : -1, *enemy, list);
}

void EnemyNururi::passNururi(int32_t self, Enemy& enemy, const context::LoopVector<Enemy>& list) {
    if (!placed) place(list);
    // On the ground: the height is left out.
    const double x = enemy.point.x + enemy.hitPoint.x;
    const double y = enemy.point.y + enemy.hitPoint.y;
    const double hitR = enemy.hitR;
    // No pair reaches farther than this, and the cells are ordered as the coordinates are, so
    // every neighbour that can pass the box test lies in the cells between the reach's corners.
    const double reach = hitR + largestR;
    const int32_t left = grid.column(x - reach);
    const int32_t right = grid.column(x + reach);
    const int32_t top = grid.row(y - reach);
    const int32_t bottom = grid.row(y + reach);
    int32_t found = 0;
    for (int32_t r = top; r <= bottom; ++r) {
        const int32_t from = cellStart[size_t(r * grid.columns + left)];
        const int32_t to = cellStart[size_t(r * grid.columns + right + 1)];
        for (int32_t i = from; i < to; ++i)
            found += overlaps(x, y, hitR, entryX[size_t(i)], entryY[size_t(i)], entryR[size_t(i)]) &
                     int32_t(entrySlot[size_t(i)] != self);
    }
    for (int32_t m = 0; m < movers; ++m)
        found += overlaps(x, y, hitR, moverX[size_t(m)], moverY[size_t(m)], moverR[size_t(m)]) &
                 int32_t(moverSlot[size_t(m)] != self);
    // Each slow-down scales the push by the same factor, so the order of the neighbours is no matter.
    for (; found > 0; --found) enemy.calcIsNururi();
}

void EnemyNururi::passMoved(int32_t slot, const Enemy& enemy) {
    if (!placed) return;
    largestR = std::max(largestR, enemy.hitR);
    const double x = enemy.point.x + enemy.hitPoint.x;
    const double y = enemy.point.y + enemy.hitPoint.y;
    const size_t s = size_t(slot);
    if (const int32_t m = moverOf[s]; m >= 0) {
        moverX[size_t(m)] = x;
        moverY[size_t(m)] = y;
        moverR[size_t(m)] = enemy.hitR;
        return;
    }
    if (const int32_t e = entryOf[s]; e >= 0) {
        if (grid.cell(x, y) == cellOf[s]) {
            entryX[size_t(e)] = x;
            entryY[size_t(e)] = y;
            entryR[size_t(e)] = enemy.hitR;
            return;
        }
        entryX[size_t(e)] = entryY[size_t(e)] = kBlank;
        entrySlot[size_t(e)] = -1;
        entryOf[s] = cellOf[s] = -1;
    }
    // Made again at the next search, from where everyone stands then.
    if (movers == MAX_MOVERS) {
        placed = false;
        return;
    }
    moverOf[s] = movers;
    moverX[size_t(movers)] = x;
    moverY[size_t(movers)] = y;
    moverR[size_t(movers)] = enemy.hitR;
    moverSlot[size_t(movers)] = slot;
    ++movers;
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
    grid.fit(left, right, top, bottom, largestR, MAX_CELLS_A_SIDE);
    // The enemies counted into their cells, then laid out cell after cell.
    const size_t cells = size_t(grid.columns) * size_t(grid.rows);
    const size_t slots = std::min(list.vector.size(), entryOf.size());
    std::fill(cellStart.begin(), cellStart.begin() + std::ptrdiff_t(cells) + 1, 0);
    for (size_t s = 0; s < slots; ++s) {
        entryOf[s] = cellOf[s] = moverOf[s] = -1;
        const Enemy* e = list.vector[s].get();
        if (!e) continue;
        cellOf[s] = grid.cell(e->point.x + e->hitPoint.x, e->point.y + e->hitPoint.y);
        ++cellStart[size_t(cellOf[s]) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    // cellStart[c] serves as cell c's fill point, then is moved back by one cell.
    for (size_t s = 0; s < slots; ++s) {
        const Enemy* e = list.vector[s].get();
        if (!e) continue;
        const int32_t at = cellStart[size_t(cellOf[s])]++;
        entryOf[s] = at;
        entryX[size_t(at)] = e->point.x + e->hitPoint.x;
        entryY[size_t(at)] = e->point.y + e->hitPoint.y;
        entryR[size_t(at)] = e->hitR;
        entrySlot[size_t(at)] = int32_t(s);
    }
    for (size_t c = cells; c > 0; --c) cellStart[c] = cellStart[c - 1];
    cellStart[0] = 0;
    movers = 0;
}

}  // namespace sproutfall::scene::battle::enemy
