#pragma once
// The targets' hit circles of one list, read once for the frame's attack pass: every attack asks
// every target, and reading each target again for each attack waits on memory. They hold only
// while the attacks have changed nothing: an attack that touches a target (whose damage may
// change the lists or a target's circle) or leaves its line has them read again. Outside the pass
// the targets are read where they stand.
//
// A long list is also kept in a uniform grid of its centres, so that an attack walks only the
// slots whose circles lie in the cells its reach covers, in slot order, rather than every slot
// of a thousand walkers for each of thirty arrows and every live blast. The cells only narrow the
// walk: each slot they give still meets the same reach test on the same numbers, and every slot
// they leave out is one whose circle that test refuses, so the same targets are asked in the same
// order. A list that has stored or emptied a slot since it was read is walked whole.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geom/Point.h"
#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/GridLayout.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/enemy/HitArea.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"

namespace sproutfall::scene::battle {

class TargetCircles {
public:
    // Cells a side at most.
    static constexpr int32_t MAX_CELLS_A_SIDE = 32;
    // A list that holds no more targets than this is walked whole: its grid would cost more than
    // it saves.
    static constexpr int32_t GRID_FROM = 64;

    // The storage for a list of the capacity is made here, once.
    explicit TargetCircles(size_t capacity = 0);

    template <typename T>
    void read(const context::LoopVector<T>& list) {
        const size_t slots = std::min(list.vector.size(), target.size());
        int32_t held = 0;
        for (size_t slot = 0; slot < slots; ++slot) {
            const T* now = list.vector[slot].get();
            target[slot] = now;
            if (!now) continue;
            ++held;
            centre[slot] = now->getHitAreaPoint();
            r[slot] = now->hitR;
        }
        readSlots = int32_t(slots);
        changesAtRead = list.changes;
        gridWanted = held > GRID_FROM;
        gridded = false;
        walks = 0;
    }

    // Calls the function with each target of the list that the attack may reach, in slot order:
    // every occupied slot but those that still hold the target read and whose circle the reach
    // refuses.
    template <typename T, typename F>
    void eachInReach(const context::LoopVector<T>& list, const attack::AttackArea::Reach& reach, F&& function) {
        auto visit = [&](int32_t slot) {
            const std::shared_ptr<T>& now = list.vector[size_t(slot)];
            if (!now || outOfReach(size_t(slot), now.get(), reach)) return;
            function(now);
        };
        // The first attack after a read walks the list whole, as the grid would cost it as much as
        // it saves; the grid is made for the second.
        if (gridWanted && !gridded && ++walks > 1) {
            makeGrid();
            gridded = true;
        }
        if (gridded && list.changes == changesAtRead && list.length == readSlots) {
            Box box;
            if (cover(reach, box)) {
                markCells(box);
                walkMarks(visit);
                return;
            }
        }
        for (int32_t slot = 0; slot < list.length; ++slot) visit(slot);
    }

private:
    // True where the slot still holds the target read and the attack cannot reach its circle.
    bool outOfReach(size_t slot, const enemy::HitAreaObject* now, const attack::AttackArea::Reach& reach) const {
        return slot < target.size() && target[slot] == now && !reach.mayHit(enemy::HitArea(centre[slot], r[slot]));
    }
    // The open box in which every centre the reach may touch lies.
    struct Box {
        double left, right, top, bottom;
    };
    bool cover(const attack::AttackArea::Reach& reach, Box& box) const;
    void makeGrid();
    void markCells(const Box& box);
    template <typename F>
    void walkMarks(F&& visit) {
        for (int32_t word = firstMark; word <= lastMark; ++word) {
            uint64_t bits = marks[size_t(word)];
            marks[size_t(word)] = 0;
            while (bits) {
                const int32_t bit = __builtin_ctzll(bits);
                bits &= bits - 1;
                visit(word * 64 + bit);
            }
        }
        firstMark = 0;
        lastMark = -1;
    }

    // What each slot held when read.
    std::vector<const enemy::HitAreaObject*> target;
    std::vector<platform::geom::Point> centre;
    std::vector<double> r;
    int32_t readSlots = 0;
    uint64_t changesAtRead = 0;

    // The grid of the centres read: the slots of cell c are cellSlots[cellStart[c]] up to
    // cellSlots[cellStart[c + 1]], in slot order. A centre that is not a finite number lies in
    // no cell: no reach test passes it.
    bool gridWanted = false;
    bool gridded = false;
    // Attacks that have walked the list since it was read.
    int32_t walks = 0;
    double largestR = 0;
    double left = 0, right = 0, top = 0, bottom = 0;
    GridLayout grid;
    std::vector<int32_t> cellOf;
    std::vector<int32_t> cellStart;
    std::vector<int32_t> cellSlots;
    // The slots an attack's cells give, one bit each, and the words that hold any.
    std::vector<uint64_t> marks;
    int32_t firstMark = 0;
    int32_t lastMark = -1;
};

}  // namespace sproutfall::scene::battle
