#pragma once
// The 12 counters of the challenge list of save versions 1 and 2 (no second endless stage).
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeNumberKind {
    LATTIX_ENUM(FirstGrenadeFlag, TotalTomatoHunt, TotalPumpkinHunt, TotalPepperHunt, TotalBambooHunt, TotalOnionHunt,
                TotalBeanHunt, TotalNasuHunt, TwoHundredComboFlag, TotalOnceBonus, TotalCounterchargeBonus,
                EndlessStageHunt);
};

}  // namespace sproutfall::scene::challenge::date
