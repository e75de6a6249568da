#include "sproutfall/scene/challenge/date/ChallengeNumberKind.h"

namespace sproutfall::scene::challenge::date {

const lattix::util::EnumType& ChallengeNumberKind::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.challenge.date.ChallengeNumberKind",
        {"FirstGrenadeFlag", "TotalTomatoHunt", "TotalPumpkinHunt", "TotalPepperHunt", "TotalBambooHunt",
         "TotalOnionHunt", "TotalBeanHunt", "TotalNasuHunt", "TwoHundredComboFlag", "TotalOnceBonus",
         "TotalCounterchargeBonus", "EndlessStageHunt"});
    return t;
}

}  // namespace sproutfall::scene::challenge::date
