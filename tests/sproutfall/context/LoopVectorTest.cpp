// The battle's slot lists: inserts from a rotating cursor into the first free slot, walks by slot
// that see what is stored ahead of them, the full list's error, and the ring's overwrite.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lattix/util/Object.h"
#include "sproutfall/context/LoopVecterTurn.h"
#include "sproutfall/context/LoopVector.h"

using sproutfall::context::LoopVecterTurn;
using sproutfall::context::LoopVector;
using ::testing::ElementsAre;

namespace {

// Named by the default text of an object, as battle entities are.
class Item : public lattix::util::Object {
public:
    explicit Item(std::string n) : name(std::move(n)) {}
    std::string name;
};
using ItemPtr = std::shared_ptr<Item>;
ItemPtr item(const std::string& name) { return std::make_shared<Item>(name); }

template <typename List>
std::vector<std::string> walk(List& list) {
    std::vector<std::string> seen;
    list.loop([&](const ItemPtr& i) { seen.push_back(i->name); });
    return seen;
}

TEST(LoopVector, FillsFromTheCursorAndRefillsTheFirstFreeSlotAtOrAfterIt) {
    LoopVector<Item> list(3);
    auto a = item("A"), b = item("B"), c = item("C");
    list.set(a);
    list.set(b);
    list.set(c);
    EXPECT_EQ(list.index, 0);
    EXPECT_EQ(list.count, 3);
    list.remove(*a);
    list.set(item("D"));
    EXPECT_THAT(walk(list), ElementsAre("D", "B", "C"));
    EXPECT_EQ(list.index, 1);

    // After a removal behind the cursor the next object goes ahead of it, not into the emptied slot.
    list.remove(*b);
    list.set(item("E"));
    EXPECT_THAT(walk(list), ElementsAre("D", "E", "C"));
}

TEST(LoopVector, AFullListRaisesTheObjectsTextAndChangesNothing) {
    LoopVector<Item> list(3);
    for (const char* n : {"A", "B", "C"}) list.set(item(n));
    try {
        list.set(item("X"));
        FAIL() << "a fourth object went into a list of three";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[object Item]の数が多すぎます");
    }
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.index, 0);
    EXPECT_THAT(walk(list), ElementsAre("A", "B", "C"));
}

TEST(LoopVector, IsOverItsLengthOnlyWhenEverySlotIsTaken) {
    LoopVector<Item> list(2);
    list.set(item("A"));
    EXPECT_FALSE(list.checkLengthOver());
    list.set(item("B"));
    EXPECT_TRUE(list.checkLengthOver());
}

TEST(LoopVector, RemovingWhatItDoesNotHoldFailsAndKeepsTheCount) {
    LoopVector<Item> list(2);
    list.set(item("A"));
    Item stranger("S");
    EXPECT_THROW(list.remove(stranger), std::runtime_error);
    EXPECT_EQ(list.count, 1);
}

TEST(LoopVector, AWalkMayRemoveWhatItIsGivenAndSeesOnlyWhatIsStoredAheadOfIt) {
    LoopVector<Item> list(4);
    auto a = item("A"), b = item("B");
    list.set(a);
    list.set(b);

    // Stored ahead of the walk (slot 2) and behind it (slot 0, emptied before).
    std::vector<std::string> seen;
    list.loop([&](const ItemPtr& i) {
        seen.push_back(i->name);
        if (i == a) {
            list.remove(*a);
            list.set(item("ahead"));
        }
        if (i->name == "ahead") {
            list.index = 0;
            list.set(item("behind"));
        }
    });
    EXPECT_THAT(seen, ElementsAre("A", "B", "ahead"));

    // An object removed from a slot the walk has not reached yet is not visited.
    seen.clear();
    list.loop([&](const ItemPtr& i) {
        seen.push_back(i->name);
        if (i->name == "behind") list.remove(*b);
    });
    EXPECT_THAT(seen, ElementsAre("behind", "ahead"));

    // A walk that removes everything it is given leaves the list empty.
    list.loop([&](const ItemPtr& i) { list.remove(*i); });
    EXPECT_EQ(list.count, 0);
    EXPECT_TRUE(walk(list).empty());
}

TEST(LoopVector, APairWalkGoesByTheLowerSlotThenTheHigher) {
    LoopVector<Item> list(4);
    for (const char* n : {"A", "B", "C"}) list.set(item(n));
    std::vector<std::string> pairs;
    list.setLoop([&](const ItemPtr& x, const ItemPtr& y) { pairs.push_back(x->name + y->name); });
    EXPECT_THAT(pairs, ElementsAre("AB", "AC", "BC"));
}

TEST(LoopVecterTurn, AFullRingRefusesWithoutMovingAndTheCallerOverwritesUnderTheCursor) {
    LoopVecterTurn<Item> ring(2);
    EXPECT_FALSE(ring.set(item("A")));
    EXPECT_FALSE(ring.set(item("B")));
    ring.nextIndex();
    EXPECT_EQ(ring.index, 1);
    EXPECT_TRUE(ring.set(item("C")));
    EXPECT_EQ(ring.index, 1);
    EXPECT_THAT(walk(ring), ElementsAre("A", "B"));

    ring.setOverWrite(item("C"));
    EXPECT_THAT(walk(ring), ElementsAre("A", "C"));
    EXPECT_EQ(ring.index, 0);
}

}  // namespace
