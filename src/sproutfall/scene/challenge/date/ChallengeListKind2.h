#pragma once
// The 25 challenges in their fixed order; the save file stores them by value name.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeListKind2 {
    LATTIX_ENUM(FirstPowerUp, FirstGrenade, ChallengeNormTime1, ChallengeNormTime2, ChallengeNormTime5,
                ChallengeNormTime10, ChallengeNormTime15, ChallengeNormTime20, TomatoKiller, PumpkinKiller,
                PepperKiller, BambooKiller, OnionKiller, BeanKiller, NasuKiller, TwoHundredCombo, OnceBonus,
                CounterchargeBonus, VillagerCongregate, AllStageClear, EndlessStageClear, AllExStageClear,
                Endless2StageClear, MireluneShift, QuillmarkShift);
    // The index of a challenge kind; an error for a value of another enumeration.
    static Index indexOf(const lattix::util::EnumValue& kind);
};

}  // namespace sproutfall::scene::challenge::date
