#pragma once
// The 13 lifetime counters that the battle reports to the challenge list.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeNumberKind2 {
    enum Index : int {
        FirstGrenadeFlag, TotalTomatoHunt, TotalPumpkinHunt, TotalPepperHunt, TotalBambooHunt, TotalOnionHunt,
        TotalBeanHunt, TotalNasuHunt, TwoHundredComboFlag, TotalOnceBonus, TotalCounterchargeBonus,
        EndlessStageHunt, EndlessStageHunt2,
    };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::scene::challenge::date
