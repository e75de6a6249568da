#pragma once
// The challenge list of save versions 1 and 2: read while an old save is migrated, never changed.
#include <cstdint>
#include <memory>

#include "lattix/util/EnumMap.h"
#include "lattix/util/serial/Record.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"

namespace sproutfall::scene::challenge::date {

class ChallengeList : public lattix::util::serial::Record {
    LATTIX_RECORD(ChallengeList)
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.challenge.date.ChallengeList";

    lattix::util::EnumMap<std::shared_ptr<ChallengeListDate>> map;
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
    int32_t endlessStageHunt = 0;
    bool submittedEndlessStageHunt = false;

    // A count counter (a ChallengeNumberKind); fails for the two flag counters.
    int32_t getNumber(const lattix::util::EnumValue& counter) const;
    // One of the two flag counters; fails for every count counter.
    bool getFlag(const lattix::util::EnumValue& counter) const;
};

}  // namespace sproutfall::scene::challenge::date
