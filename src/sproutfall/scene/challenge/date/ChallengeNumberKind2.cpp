#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"

namespace sproutfall::scene::challenge::date {

const lattix::util::EnumType& ChallengeNumberKind2::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.challenge.date.ChallengeNumberKind2",
        {"FirstGrenadeFlag", "TotalTomatoHunt", "TotalPumpkinHunt", "TotalPepperHunt", "TotalBambooHunt",
         "TotalOnionHunt", "TotalBeanHunt", "TotalNasuHunt", "TwoHundredComboFlag", "TotalOnceBonus",
         "TotalCounterchargeBonus", "EndlessStageHunt", "EndlessStageHunt2"});
    return t;
}

}  // namespace sproutfall::scene::challenge::date
