#pragma once
// The 13 lifetime counters that the battle reports to the challenge list.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeNumberKind2 {
    LATTIX_ENUM(FirstGrenadeFlag, TotalTomatoHunt, TotalPumpkinHunt, TotalPepperHunt, TotalBambooHunt, TotalOnionHunt,
                TotalBeanHunt, TotalNasuHunt, TwoHundredComboFlag, TotalOnceBonus, TotalCounterchargeBonus,
                EndlessStageHunt, EndlessStageHunt2);
};

}  // namespace sproutfall::scene::challenge::date
