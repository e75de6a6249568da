#include "sproutfall/scene/battle/enemy/EnemyNururi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sproutfall::scene::battle::enemy {

EnemyNururi::EnemyNururi(int32_t capacity)
    : head(size_t(MAX_CELLS_A_SIDE) * MAX_CELLS_A_SIDE, -1),
      nodes(size_t(capacity)),
      previous(size_t(capacity), -1),
      cell(size_t(capacity), -1) {}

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
    int32_t overlaps = 0;
    for (int32_t r = top; r <= bottom; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            for (int32_t slot = head[size_t(r * grid.columns + c)]; slot >= 0;) {
                const Node& other = nodes[size_t(slot)];
                const bool itself = slot == self;
                slot = other.next;
                if (itself) continue;
                const double pair = hitR + other.r;
                const double ex = other.x;
                const double ey = other.y;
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
    grid.fit(left, right, top, bottom, largestR, MAX_CELLS_A_SIDE);
    std::fill(head.begin(), head.begin() + grid.columns * grid.rows, -1);
    for (size_t slot = 0; slot < list.vector.size(); ++slot) {
        cell[slot] = -1;
        if (const Enemy* e = list.vector[slot].get()) link(int32_t(slot), keep(int32_t(slot), *e));
    }
}

int32_t EnemyNururi::keep(int32_t slot, const Enemy& enemy) {
    Node& node = nodes[size_t(slot)];
    node.x = enemy.point.x + enemy.hitPoint.x;
    node.y = enemy.point.y + enemy.hitPoint.y;
    node.r = enemy.hitR;
    return grid.cell(node.x, node.y);
}

void EnemyNururi::link(int32_t slot, int32_t to) {
    const size_t s = size_t(slot);
    cell[s] = to;
    previous[s] = -1;
    const int32_t after = nodes[s].next = head[size_t(to)];
    if (after >= 0) previous[size_t(after)] = slot;
    head[size_t(to)] = slot;
}

void EnemyNururi::unlink(int32_t slot) {
    const size_t s = size_t(slot);
    const int32_t after = nodes[s].next;
    if (previous[s] >= 0)
        nodes[size_t(previous[s])].next = after;
    else
        head[size_t(cell[s])] = after;
    if (after >= 0) previous[size_t(after)] = previous[s];
    cell[s] = -1;
}

}  // namespace sproutfall::scene::battle::enemy
