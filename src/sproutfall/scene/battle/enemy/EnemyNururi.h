#pragma once
// The crowd slow-down: a walking enemy that is being knocked back loses push for every other
// enemy whose hit circle overlaps its own. The overlapped enemies are neither moved nor slowed.
//
// A crowd of a thousand walkers all knocked back at once would cost a million pair tests a frame
// if each of them read every slot of the list, so the enemies are kept in a uniform grid of their
// hit centres on the ground: a walker tests only the cells its reach covers. The grid is made at
// the first knocked-back walker of the enemy pass, from where every enemy stands at that moment,
// and each enemy's entry is brought up to date after its update, so that a walker meets its
// neighbours where they stand when its turn comes (those earlier in the list have already moved).
// Nothing in an enemy's update moves another enemy or changes the list, which is what lets one
// update per enemy keep the grid true.
//
// The grid keeps each enemy's hit centre and radius as they are summed from the enemy, laid out
// cell after cell in rows, so that the cells a reach covers in one row are one run of a few small
// arrays, read straight through. An enemy that moves within its cell is written in place; one
// that leaves its cell leaves a blank entry, which no test passes, and joins a short list of
// movers that every search reads whole; when that list is full the grid is made again, from where
// every enemy stands at that moment. The cells only narrow the search: the test of each pair is
// the same box and distance test on the same numbers, so the same neighbours are counted.
#include <cstdint>
#include <memory>
#include <vector>

#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/GridLayout.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyNururi {
public:
    // Cells a side at most, so that a crowd spread thin over a wide area keeps the grid small.
    static constexpr int32_t MAX_CELLS_A_SIDE = 64;
    // Enemies that may leave their cell before the grid is made again.
    static constexpr int32_t MAX_MOVERS = 64;

    // The storage for a list of the capacity is made here, once.
    explicit EnemyNururi(int32_t capacity);
    virtual ~EnemyNururi() = default;

    // Slows the enemy once for each other enemy of the list, whatever its state, whose hit
    // circle on the ground strictly overlaps its own, where the neighbour stands at this moment.
    // On its own, outside the enemy pass: the list is read afresh.
    void nururi(const std::shared_ptr<Enemy>& enemy, context::LoopVector<Enemy>& list);

    // The enemy pass, in slot order: beginPass, then for each listed enemy passNururi if it is
    // in Damage, its update, and passMoved.
    void beginPass() { placed = false; }
    // The same slow-down of the enemy in the slot, against the list the pass walks.
    virtual void passNururi(int32_t slot, Enemy& enemy, const context::LoopVector<Enemy>& list);
    void passMoved(int32_t slot, const Enemy& enemy);

private:
    void place(const context::LoopVector<Enemy>& list);

    // Whether the grid holds the pass's enemies.
    bool placed = false;
    // No smaller than any listed enemy's hit radius since the grid was made.
    double largestR = 0;
    GridLayout grid;
    // The entries, cell after cell: entry i is the hit centre on the ground and the hit radius
    // of the enemy in slot entrySlot[i] (-1 for a blank, whose centre is no number).
    std::vector<double> entryX, entryY, entryR;
    std::vector<int32_t> entrySlot;
    // Where each cell's entries begin; one more for the end of the last.
    std::vector<int32_t> cellStart;
    // Each slot's entry and cell, -1 where it has none (an empty slot, or a mover).
    std::vector<int32_t> entryOf, cellOf;
    // The movers, and each slot's place among them (-1: none).
    std::vector<double> moverX, moverY, moverR;
    std::vector<int32_t> moverSlot;
    std::vector<int32_t> moverOf;
    int32_t movers = 0;
};

}  // namespace sproutfall::scene::battle::enemy
