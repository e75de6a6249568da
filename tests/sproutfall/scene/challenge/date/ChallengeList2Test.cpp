/*
 * Checks the goal rules of a challenge list by feeding its counters and then reading the goal
 * records they lead to. Data goes in through setNumber, whose effect depends on the counter: it
 * adds, keeps a best, or raises a flag. battleSceneChallengeListUpdate must run after feeding,
 * since it is the step that turns counters into goal flags in the map. One table of thresholds
 * drives both the boundary test and the test of which entries that step creates. The remaining
 * tests pin the record and counter rules, the older list's getters and the texts and rewards of
 * the challenges.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "sproutfall/scene/challenge/date/ChallengeList.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"

using namespace sproutfall::scene::challenge::date;
using K = ChallengeListKind2;
using N = ChallengeNumberKind2;

namespace {

const auto kCondition = ChallengeListDateKind::of(ChallengeListDateKind::Condition);

// The battle-fed goals: the counter that feeds each, and the count that meets it.
struct Threshold {
    K::Index kind;
    N::Index counter;
    // The smallest value that meets the goal, so goal - 1 must still fail. For TomatoKiller that
    // is 999 unmet and 1000 met.
    int32_t goal;
};
const Threshold kThresholds[] = {
    {K::FirstGrenade, N::FirstGrenadeFlag, 1},
    {K::TomatoKiller, N::TotalTomatoHunt, 1000},
    {K::PumpkinKiller, N::TotalPumpkinHunt, 1000},
    {K::PepperKiller, N::TotalPepperHunt, 500},
    {K::BambooKiller, N::TotalBambooHunt, 1000},
    {K::OnionKiller, N::TotalOnionHunt, 500},
    {K::BeanKiller, N::TotalBeanHunt, 1000},
    {K::NasuKiller, N::TotalNasuHunt, 10},
    {K::TwoHundredCombo, N::TwoHundredComboFlag, 200},
    {K::OnceBonus, N::TotalOnceBonus, 100},
    {K::CounterchargeBonus, N::TotalCounterchargeBonus, 50},
    {K::EndlessStageClear, N::EndlessStageHunt, 1000},
    {K::Endless2StageClear, N::EndlessStageHunt2, 1000},
};

// The list after its counter was fed the value (flags take it as the combo or the throw).
ChallengeList2 fed(N::Index counter, int32_t value) {
    // A new list each time keeps values from adding up across calls, because the lifetime counters
    // sum what they are given.
    ChallengeList2 list;
    if (counter == N::FirstGrenadeFlag) {
        // The throw is signalled by the call itself, with 0 as its number. A value of 0, the
        // "below" case of goal 1, must therefore make no call at all.
        if (value >= 1) list.setNumber(N::of(counter), 0);
    } else {
        // One call is enough to reach the value: a lifetime count starts from zero, an endless
        // best is replaced by a higher number, and the combo flag compares the number with 200.
        list.setNumber(N::of(counter), value);
    }
    return list;
}

TEST(ChallengeList2Test, GoalThresholds) {
    for (const Threshold& t : kThresholds) {
        // Names the challenge in the output of a failed check, which would otherwise not tell
        // which row of the table broke.
        SCOPED_TRACE(K::type().entry(t.kind).name);
        // Two separate lists are used for the two sides of the boundary. Feeding the second value
        // into the first list would add up, for example 999 + 1000, and hide an off-by-one goal.
        ChallengeList2 below = fed(t.counter, t.goal - 1);
        below.battleSceneChallengeListUpdate();
        EXPECT_FALSE(below.get(K::of(t.kind))->conditionFlag);
        ChallengeList2 at = fed(t.counter, t.goal);
        at.battleSceneChallengeListUpdate();
        EXPECT_TRUE(at.get(K::of(t.kind))->conditionFlag);
        // Only the goal met changes, and only its goal flag.
        for (const auto& [index, entry] : at.map) {
            // The update creates entries for the unmet goals too, so this walks over all of them
            // and expects a raised flag at one index only.
            EXPECT_EQ(entry.value->conditionFlag, index == t.kind) << entry.key.name();
            EXPECT_FALSE(entry.value->payFlag || entry.value->googlePlayResult);
        }
    }
}

// The update must create a record for each battle-fed goal even when nothing was counted.
// Comparing whole sets catches a missing kind as well as an extra one.
TEST(ChallengeList2Test, GoalCheckOnANewListLeavesThirteenUnmetEntries) {
    ChallengeList2 list;
    list.battleSceneChallengeListUpdate();
    std::set<int> kinds;
    for (const auto& [index, entry] : list.map) {
        kinds.insert(index);
        EXPECT_FALSE(entry.value->conditionFlag || entry.value->payFlag || entry.value->googlePlayResult);
    }
    std::set<int> expected;
    for (const Threshold& t : kThresholds) expected.insert(t.kind);
    EXPECT_EQ(kinds, expected);
}

TEST(ChallengeList2Test, GetStoresAndHandsOutTheSameRecord) {
    ChallengeList2 list;
    // Asking for a kind that has no record yet creates one with its three flags down and stores
    // it, which is why the map then holds one entry.
    auto first = list.get(K::of(K::AllStageClear));
    EXPECT_FALSE(first->conditionFlag || first->payFlag || first->googlePlayResult);
    EXPECT_EQ(list.map.size(), 1u);
    EXPECT_EQ(list.get(K::of(K::AllStageClear)), first);
    // Changed through the pointer handed out earlier and read back through the map: a getter that
    // returned a copy would fail here.
    first->flagTrue(ChallengeListDateKind::of(ChallengeListDateKind::Result));
    EXPECT_TRUE(list.map.at(K::of(K::AllStageClear))->googlePlayResult);

    // The list itself does not ask for the goal before the reward.
    list.setTrue(K::of(K::OnceBonus), ChallengeListDateKind::of(ChallengeListDateKind::Pay));
    auto paid = list.get(K::of(K::OnceBonus));
    EXPECT_TRUE(paid->payFlag);
    EXPECT_FALSE(paid->conditionFlag);
}

TEST(ChallengeList2Test, CounterRules) {
    ChallengeList2 list;
    list.setNumber(N::of(N::TwoHundredComboFlag), 199);
    EXPECT_FALSE(list.twoHundredComboFlag);
    list.setNumber(N::of(N::TwoHundredComboFlag), 200);
    // A later, shorter combo of 3 must not lower the flag that 200 raised.
    list.setNumber(N::of(N::TwoHundredComboFlag), 3);
    EXPECT_TRUE(list.twoHundredComboFlag);

    // Lifetime counts take increments, not totals: 4 and then 5 give 9.
    list.setNumber(N::of(N::TotalBeanHunt), 4);
    list.setNumber(N::of(N::TotalBeanHunt), 5);
    EXPECT_EQ(list.getNumber(N::of(N::TotalBeanHunt)), 9);

    // The endless best starts at -1, not 0, so a first run with no hunts still counts as a new
    // best and is stored as 0.
    EXPECT_EQ(list.getNumber(N::of(N::EndlessStageHunt)), -1);
    list.setNumber(N::of(N::EndlessStageHunt), 0);
    EXPECT_EQ(list.endlessStageHunt, 0);
    EXPECT_FALSE(list.submittedEndlessStageHunt);

    list.endlessStageHunt2 = 120;
    list.submittedEndlessStageHunt2 = true;
    // Equalling the best of 120 is no new record, so the submitted mark stays. Only 121 replaces
    // the best and clears the mark, as the new score has not been submitted.
    list.setNumber(N::of(N::EndlessStageHunt2), 120);
    EXPECT_TRUE(list.submittedEndlessStageHunt2);
    list.setNumber(N::of(N::EndlessStageHunt2), 121);
    EXPECT_EQ(list.endlessStageHunt2, 121);
    EXPECT_FALSE(list.submittedEndlessStageHunt2);
}

TEST(ChallengeList2Test, ALifetimeCountStopsAtTheLargestInteger) {
    ChallengeList2 list;
    list.totalTomatoHunt = 2147483000;
    // The plain sum would be 2147484000, which is 353 more than an int32_t holds. The count stays
    // at the maximum instead of wrapping to a negative number.
    list.setNumber(N::of(N::TotalTomatoHunt), 1000);
    EXPECT_EQ(list.totalTomatoHunt, 2147483647);
}

TEST(ChallengeList2Test, TheFlagCountersHaveNoNumber) {
    ChallengeList2 list;
    for (N::Index flag : {N::FirstGrenadeFlag, N::TwoHundredComboFlag}) {
        try {
            list.getNumber(N::of(flag));
            // Reached only if getNumber returned normally. Without it a getter that stopped
            // throwing would pass unnoticed.
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "ここにくるはずのないenum" + N::type().entry(flag).name);
        }
    }
}

// The older list keeps flags and counts behind separate getters, and each getter throws for an
// index of the other sort. The message ends with the name of the index that was asked for.
TEST(ChallengeList2Test, OldListReadsItsFlagsAndCountsOnly) {
    using O = ChallengeNumberKind;
    ChallengeList old;
    old.firstGrenadeFlag = true;
    old.totalOnionHunt = 7;
    EXPECT_TRUE(old.getFlag(O::of(O::FirstGrenadeFlag)));
    EXPECT_EQ(old.getNumber(O::of(O::TotalOnionHunt)), 7);
    try {
        old.getFlag(O::of(O::TotalTomatoHunt));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ここにくるはずのないenumTotalTomatoHunt");
    }
    EXPECT_THROW(old.getNumber(O::of(O::TwoHundredComboFlag)), std::runtime_error);
}

TEST(ChallengeList2ContentTest, EveryChallengeHasItsTitleConditionAndReward) {
    int32_t total = 0;
    for (int i = 0; i < K::COUNT; ++i) {
        const auto kind = K::of(K::Index(i));
        EXPECT_FALSE(ChallengeList2Content::backTitle(kind).empty());
        EXPECT_FALSE(ChallengeList2Content::backCondition(kind).empty());
        // The sum catches a change to a single reward without listing them all. Two changes that
        // cancel out would slip through, except where the exact checks below pin a reward.
        total += ChallengeList2Content::backPay(kind);
    }
    EXPECT_EQ(total, 59000);
    EXPECT_EQ(ChallengeList2Content::backTitle(K::of(K::OnionKiller)), "洋聡氪星");
    EXPECT_EQ(ChallengeList2Content::backCondition(K::of(K::OnionKiller)), "討伐洋蔥500只");
    EXPECT_EQ(ChallengeList2Content::backTitle(K::of(K::QuillmarkShift)), "Quillmark見学");
    EXPECT_EQ(ChallengeList2Content::backCondition(K::of(K::Endless2StageClear)), "永無止境2關卡討伐1000只");
    EXPECT_EQ(ChallengeList2Content::backPay(K::of(K::FirstPowerUp)), 150);
    EXPECT_EQ(ChallengeList2Content::backPay(K::of(K::EndlessStageClear)), 10000);
}

}  // namespace
