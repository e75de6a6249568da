/*
 * Gathers battle results into counters and turns them into met challenges in a second step.
 * setNumber stores a result by the rule of its counter, and battleSceneChallengeListUpdate later
 * compares the stored values with the goals and marks the records through setTrue. Records come
 * into being on first request in get, so reading the list can also add to it. Nothing here clears
 * a condition flag or a flag counter once it is set.
 */
#include "sproutfall/scene/challenge/date/ChallengeList2.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"

namespace sproutfall::scene::challenge::date {

using lattix::util::EnumValue;
using N = ChallengeNumberKind2;
using K = ChallengeListKind2;

// Takes the values as they are, without limits or checks against each other. Many neighbouring
// parameters share one type, so two swapped counts would still compile; keep to the declared
// order.
ChallengeList2::ChallengeList2(Map map_, bool firstGrenadeFlag_, int32_t totalTomatoHunt_, int32_t totalPumpkinHunt_,
                               int32_t totalPepperHunt_, int32_t totalBambooHunt_, int32_t totalOnionHunt_,
                               int32_t totalBeanHunt_, int32_t totalNasuHunt_, bool twoHundredComboFlag_,
                               int32_t totalOnceBonus_, int32_t totalCounterchargeBonus_, int32_t endlessStageHunt_,
                               bool submittedEndlessStageHunt_, int32_t endlessStageHunt2_,
                               bool submittedEndlessStageHunt2_)
    : map(std::move(map_)),
      firstGrenadeFlag(firstGrenadeFlag_),
      totalTomatoHunt(totalTomatoHunt_),
      totalPumpkinHunt(totalPumpkinHunt_),
      totalPepperHunt(totalPepperHunt_),
      totalBambooHunt(totalBambooHunt_),
      totalOnionHunt(totalOnionHunt_),
      totalBeanHunt(totalBeanHunt_),
      totalNasuHunt(totalNasuHunt_),
      twoHundredComboFlag(twoHundredComboFlag_),
      totalOnceBonus(totalOnceBonus_),
      totalCounterchargeBonus(totalCounterchargeBonus_),
      endlessStageHunt(endlessStageHunt_),
      submittedEndlessStageHunt(submittedEndlessStageHunt_),
      endlessStageHunt2(endlessStageHunt2_),
      submittedEndlessStageHunt2(submittedEndlessStageHunt2_) {}

// Guards the switches below, which look only at the index: a counter of another enum type could
// otherwise select an unrelated field.
static int counterIndex(const EnumValue& counter) {
    if (&counter.type() != &N::type()) throw std::invalid_argument(counter.toString() + " is not a challenge counter");
    return counter.index();
}

// One table for both reading and adding, so getNumber and setNumber cannot disagree about which
// field a counter means. The pointer leads into this list and is good only as long as the list
// lives.
int32_t* ChallengeList2::countField(int counter) {
    switch (counter) {
        case N::TotalTomatoHunt: return &totalTomatoHunt;
        case N::TotalPumpkinHunt: return &totalPumpkinHunt;
        case N::TotalPepperHunt: return &totalPepperHunt;
        case N::TotalBambooHunt: return &totalBambooHunt;
        case N::TotalOnionHunt: return &totalOnionHunt;
        case N::TotalBeanHunt: return &totalBeanHunt;
        case N::TotalNasuHunt: return &totalNasuHunt;
        case N::TotalOnceBonus: return &totalOnceBonus;
        case N::TotalCounterchargeBonus: return &totalCounterchargeBonus;
        case N::EndlessStageHunt: return &endlessStageHunt;
        case N::EndlessStageHunt2: return &endlessStageHunt2;
        default: return nullptr;
    }
}

// As get makes a missing record, a flag can be set on a challenge that has none yet.
void ChallengeList2::setTrue(const EnumValue& kind, const EnumValue& flag) { get(kind)->flagTrue(flag); }

// What value means depends on the counter: an amount to add for a lifetime count, a candidate best
// for the endless stages, a combo length for the combo flag.
void ChallengeList2::setNumber(const EnumValue& counter, int32_t value) {
    const int c = counterIndex(counter);
    switch (c) {
        // The value is ignored: the call itself is the event, so even 0 sets the flag.
        case N::FirstGrenadeFlag: firstGrenadeFlag = true; return;
        case N::TwoHundredComboFlag:
            // A combo of 199 leaves the flag as it is and 200 sets it; a shorter combo later does
            // not take it back.
            if (value >= TWO_HUNDRED_COMBO_GOAL) twoHundredComboFlag = true;
            return;
        // A higher best is submitted to its leaderboard again.
        case N::EndlessStageHunt:
            // With a best of 30, a result of 30 or 25 changes nothing, while 31 is stored and
            // marked as not submitted. From the initial -1 even a result of 0 is a new best.
            if (value > endlessStageHunt) {
                endlessStageHunt = value;
                submittedEndlessStageHunt = false;
            }
            return;
        case N::EndlessStageHunt2:
            // The second endless stage keeps its own best and its own mark, so a new best in one
            // does not cause the other to be submitted again.
            if (value > endlessStageHunt2) {
                endlessStageHunt2 = value;
                submittedEndlessStageHunt2 = false;
            }
            return;
        // The flag counters, which have no count field, have returned above, so the pointer can be
        // followed without a test.
        default: {
            // A lifetime count stops at the largest integer rather than wrapping round.
            int32_t& field = *countField(c);
            // The sum is made in 64 bits because a 32-bit one could overflow before it was
            // limited: 2147483600 + 100 gives 2147483700, which is then stored as 2147483647.
            const int64_t sum = int64_t(field) + value;
            field = int32_t(
                std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            return;
        }
    }
}

int32_t ChallengeList2::getNumber(const EnumValue& counter) const {
    // countField is not const because setNumber writes through its result; here the field is only
    // read, so the cast changes nothing in the list.
    const int32_t* field = const_cast<ChallengeList2*>(this)->countField(counterIndex(counter));
    if (!field) throw std::runtime_error("ここにくるはずのないenum" + counter.name());
    return *field;
}

// Returns the list's own record, not a copy, so flags set on it are set in the list.
std::shared_ptr<ChallengeListDate> ChallengeList2::get(const EnumValue& kind) {
    K::indexOf(kind);
    std::shared_ptr<ChallengeListDate>* stored = map.find(kind);
    // A key that holds a null pointer is treated like a missing key and gets a new record.
    if (stored && *stored) return *stored;
    auto record = std::make_shared<ChallengeListDate>();
    // Stored before it is returned; otherwise the caller's changes would be lost and the next call
    // would make another record.
    map.set(kind, record);
    return record;
}

// Can be run after any number of counter changes: goals already met are skipped, so repeating it
// alters nothing. It sets only the condition flag and leaves payment alone.
void ChallengeList2::battleSceneChallengeListUpdate() {
    // The battle-fed goals in the order they are checked; a flag goal counts as 1 of 1.
    struct Goal {
        K::Index kind;
        // Exactly one of count and flag is set in each entry; the other is null and must not be
        // followed.
        int32_t ChallengeList2::*count;
        bool ChallengeList2::*flag;
        int32_t goal;
    };
    // The size must match the entries. Too few would leave a zeroed last entry with neither count
    // nor flag, and the loop would follow a null member pointer. Member pointers let the one
    // static table serve every list.
    static const std::array<Goal, 13> goals = {{
        {K::FirstGrenade, nullptr, &ChallengeList2::firstGrenadeFlag, 1},
        {K::TomatoKiller, &ChallengeList2::totalTomatoHunt, nullptr, TOMATO_KILLER_GOAL},
        {K::PumpkinKiller, &ChallengeList2::totalPumpkinHunt, nullptr, PUMPKIN_KILLER_GOAL},
        {K::PepperKiller, &ChallengeList2::totalPepperHunt, nullptr, PEPPER_KILLER_GOAL},
        {K::BambooKiller, &ChallengeList2::totalBambooHunt, nullptr, BAMBOO_KILLER_GOAL},
        {K::OnionKiller, &ChallengeList2::totalOnionHunt, nullptr, ONION_KILLER_GOAL},
        {K::BeanKiller, &ChallengeList2::totalBeanHunt, nullptr, BEAN_KILLER_GOAL},
        {K::NasuKiller, &ChallengeList2::totalNasuHunt, nullptr, NASU_KILLER_GOAL},
        {K::TwoHundredCombo, nullptr, &ChallengeList2::twoHundredComboFlag, 1},
        {K::OnceBonus, &ChallengeList2::totalOnceBonus, nullptr, ONCE_BONUS_GOAL},
        {K::CounterchargeBonus, &ChallengeList2::totalCounterchargeBonus, nullptr, COUNTERCHARGE_BONUS_GOAL},
        {K::EndlessStageClear, &ChallengeList2::endlessStageHunt, nullptr, ENDLESS_STAGE_CLEAR_GOAL},
        {K::Endless2StageClear, &ChallengeList2::endlessStageHunt2, nullptr, ENDLESS2_STAGE_CLEAR_GOAL},
    }};
    for (const Goal& g : goals) {
        const EnumValue kind = K::of(g.kind);
        // Fetched before the goal is judged, so all the kinds in the table have a record
        // afterwards, met or not.
        std::shared_ptr<ChallengeListDate> record = get(kind);
        // For PepperKiller, a count of 499 falls short and 500 meets the goal. TwoHundredCombo
        // compares 1 with 1, as its 200 was already judged in setNumber.
        const int32_t reached = g.flag ? (this->*g.flag ? 1 : 0) : this->*g.count;
        if (!record->conditionFlag && reached >= g.goal)
            setTrue(kind, ChallengeListDateKind::of(ChallengeListDateKind::Condition));
    }
}

// The names given here are the record's field names, separate from the C++ members. A new field
// needs an entry here as well as its declaration.
LATTIX_RECORD_TABLE(ChallengeList2, lattix::util::serial::Record,
                    F::field("map", &ChallengeList2::map, ChallengeListKind2::type()),
                    F::field("firstGrenadeFlag", &ChallengeList2::firstGrenadeFlag),
                    F::field("totalTomatoHunt", &ChallengeList2::totalTomatoHunt),
                    F::field("totalPumpkinHunt", &ChallengeList2::totalPumpkinHunt),
                    F::field("totalPepperHunt", &ChallengeList2::totalPepperHunt),
                    F::field("totalBambooHunt", &ChallengeList2::totalBambooHunt),
                    F::field("totalOnionHunt", &ChallengeList2::totalOnionHunt),
                    F::field("totalBeanHunt", &ChallengeList2::totalBeanHunt),
                    F::field("totalNasuHunt", &ChallengeList2::totalNasuHunt),
                    F::field("twoHundredComboFlag", &ChallengeList2::twoHundredComboFlag),
                    F::field("totalOnceBonus", &ChallengeList2::totalOnceBonus),
                    F::field("totalCounterchargeBonus", &ChallengeList2::totalCounterchargeBonus),
                    F::field("endlessStageHunt", &ChallengeList2::endlessStageHunt),
                    F::field("submittedEndlessStageHunt", &ChallengeList2::submittedEndlessStageHunt),
                    F::field("endlessStageHunt2", &ChallengeList2::endlessStageHunt2),
                    F::field("submittedEndlessStageHunt2", &ChallengeList2::submittedEndlessStageHunt2))

}  // namespace sproutfall::scene::challenge::date
