/*
 * Declares both the stored form of the list and the operations on it. Changing a counter does not
 * by itself meet a challenge; battleSceneChallengeListUpdate must run afterwards to compare it
 * with its goal. Kinds outside that check depend on setTrue or on their record being changed
 * directly.
 */
#pragma once
// The challenge list: each challenge's record of flags, keyed by challenge kind, and the
// lifetime counters from which the battle-fed goals are judged.
#include <cstdint>
#include <memory>

#include "lattix/util/EnumMap.h"
#include "lattix/util/serial/Record.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"

namespace sproutfall::scene::challenge::date {

// The scene and its view work through ChallengeListPeek2, while the Record base and the public
// fields serve saving and loading.
class ChallengeList2 : public ChallengeListPeek2, public lattix::util::serial::Record {
    LATTIX_RECORD(ChallengeList2)
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.challenge.date.ChallengeList2";
    using Map = lattix::util::EnumMap<std::shared_ptr<ChallengeListDate>>;

    // Goals are inclusive: reaching the number exactly is enough.
    static constexpr int32_t TOMATO_KILLER_GOAL = 1000;
    static constexpr int32_t PUMPKIN_KILLER_GOAL = 1000;
    static constexpr int32_t PEPPER_KILLER_GOAL = 500;
    static constexpr int32_t BAMBOO_KILLER_GOAL = 1000;
    static constexpr int32_t ONION_KILLER_GOAL = 500;
    static constexpr int32_t BEAN_KILLER_GOAL = 1000;
    static constexpr int32_t NASU_KILLER_GOAL = 10;
    // Compared with a single combo in setNumber, not with a sum; only the outcome is kept.
    static constexpr int32_t TWO_HUNDRED_COMBO_GOAL = 200;
    static constexpr int32_t ONCE_BONUS_GOAL = 100;
    static constexpr int32_t COUNTERCHARGE_BONUS_GOAL = 50;
    static constexpr int32_t ENDLESS_STAGE_CLEAR_GOAL = 1000;
    static constexpr int32_t ENDLESS2_STAGE_CLEAR_GOAL = 1000;

    // The list of a new save: no records, counters at 0, no endless best (-1).
    ChallengeList2() = default;
    // Rebuilds a list from values already known, in the order of the fields below.
    ChallengeList2(Map map, bool firstGrenadeFlag, int32_t totalTomatoHunt, int32_t totalPumpkinHunt,
                   int32_t totalPepperHunt, int32_t totalBambooHunt, int32_t totalOnionHunt, int32_t totalBeanHunt,
                   int32_t totalNasuHunt, bool twoHundredComboFlag, int32_t totalOnceBonus,
                   int32_t totalCounterchargeBonus, int32_t endlessStageHunt, bool submittedEndlessStageHunt,
                   int32_t endlessStageHunt2, bool submittedEndlessStageHunt2);

    Map map;
    bool firstGrenadeFlag = false;
    int32_t totalTomatoHunt = 0;
    int32_t totalPumpkinHunt = 0;
    int32_t totalPepperHunt = 0;
    int32_t totalBambooHunt = 0;
    int32_t totalOnionHunt = 0;
    int32_t totalBeanHunt = 0;
    int32_t totalNasuHunt = 0;
    bool twoHundredComboFlag = false;
    int32_t totalOnceBonus = 0;
    int32_t totalCounterchargeBonus = 0;
    // Starts below 0 so that a first result of 0 still counts as a best.
    int32_t endlessStageHunt = -1;
    // Belongs to the best above and goes back to false whenever that best rises.
    bool submittedEndlessStageHunt = false;
    int32_t endlessStageHunt2 = -1;
    bool submittedEndlessStageHunt2 = false;

    void setTrue(const lattix::util::EnumValue& kind, const lattix::util::EnumValue& flag) override;
    // Adds, keeps the higher value or sets a flag, depending on the counter; despite its name it
    // does not simply overwrite.
    void setNumber(const lattix::util::EnumValue& counter, int32_t value) override;
    // Throws for the two flag counters, which are read from their fields instead.
    int32_t getNumber(const lattix::util::EnumValue& counter) const override;
    // Not const, since it adds an empty record for a kind that has none.
    std::shared_ptr<ChallengeListDate> get(const lattix::util::EnumValue& kind) override;
    void battleSceneChallengeListUpdate() override;

private:
    // The count field of a counter; none for the two flag counters.
    int32_t* countField(int counter);
};

}  // namespace sproutfall::scene::challenge::date
