#pragma once
// The 23 challenges of save versions 1 and 2, kept only to read old saves. The two site-visit
// challenges stand at 21 and 22 here and at 23 and 24 in ChallengeListKind2.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeListKind {
    LATTIX_ENUM(FirstPowerUp, FirstGrenade, ChallengeNormTime1, ChallengeNormTime2, ChallengeNormTime5,
                ChallengeNormTime10, ChallengeNormTime15, ChallengeNormTime20, TomatoKiller, PumpkinKiller,
                PepperKiller, BambooKiller, OnionKiller, BeanKiller, NasuKiller, TwoHundredCombo, OnceBonus,
                CounterchargeBonus, VillagerCongregate, AllStageClear, EndlessStageClear, MireluneShift,
                QuillmarkShift);
};

}  // namespace sproutfall::scene::challenge::date
