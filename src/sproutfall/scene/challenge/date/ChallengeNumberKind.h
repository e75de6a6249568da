#pragma once
// The 12 counters of the challenge list of save versions 1 and 2 (no second endless stage).
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeNumberKind {
    enum Index : int {
        FirstGrenadeFlag, TotalTomatoHunt, TotalPumpkinHunt, TotalPepperHunt, TotalBambooHunt, TotalOnionHunt,
        TotalBeanHunt, TotalNasuHunt, TwoHundredComboFlag, TotalOnceBonus, TotalCounterchargeBonus,
        EndlessStageHunt,
    };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::scene::challenge::date
