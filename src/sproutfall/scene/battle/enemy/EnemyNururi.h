#pragma once
// The crowd slow-down: a walking enemy that is being knocked back loses push for every other
// enemy whose hit circle overlaps its own. The overlapped enemies are neither moved nor slowed.
//
// A crowd of a thousand walkers all knocked back at once would cost a million pair tests a frame
// if each of them read every slot of the list, so the enemies are kept in a uniform grid of their
// hit centres on the ground: a walker tests only the cells its reach covers. The grid is made at
// the first knocked-back walker of the enemy pass, from where every enemy stands at that moment,
// and each enemy is moved to its new cell after its update, so that a walker meets its neighbours
// where they stand when its turn comes (those earlier in the list have already moved). Nothing in
// an enemy's update moves another enemy or changes the list, which is what lets one update per
// enemy keep the grid true. The grid keeps each enemy's hit centre and radius beside its cell, as
// they are summed from the enemy, so that a search reads one small array rather than the enemies
// themselves. The cells only narrow the search: the test of each pair is the same box and
// distance test on the same numbers, so the same neighbours are counted.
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
    // Takes the enemy's hit centre and radius as they are now, and gives its cell.
    int32_t keep(int32_t slot, const Enemy& enemy);
    void link(int32_t slot, int32_t cell);
    void unlink(int32_t slot);

    // Whether the grid holds the pass's enemies.
    bool placed = false;
    // No smaller than any listed enemy's hit radius since the grid was made.
    double largestR = 0;
    GridLayout grid;
    // What a search reads of a slot, side by side: its hit centre on the ground and its hit
    // radius, and the next slot in its cell's chain (-1 ends a chain).
    struct Node {
        double x = 0;
        double y = 0;
        double r = 0;
        int32_t next = -1;
    };
    // First slot of each cell.
    std::vector<int32_t> head;
    std::vector<Node> nodes;
    std::vector<int32_t> previous;
    // The cell each slot is chained into, -1 for an empty slot.
    std::vector<int32_t> cell;
};

}  // namespace sproutfall::scene::battle::enemy
