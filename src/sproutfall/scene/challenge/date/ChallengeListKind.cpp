#include "sproutfall/scene/challenge/date/ChallengeListKind.h"

namespace sproutfall::scene::challenge::date {

const lattix::util::EnumType& ChallengeListKind::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.challenge.date.ChallengeListKind",
        {"FirstPowerUp", "FirstGrenade", "ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5",
         "ChallengeNormTime10", "ChallengeNormTime15", "ChallengeNormTime20", "TomatoKiller", "PumpkinKiller",
         "PepperKiller", "BambooKiller", "OnionKiller", "BeanKiller", "NasuKiller", "TwoHundredCombo", "OnceBonus",
         "CounterchargeBonus", "VillagerCongregate", "AllStageClear", "EndlessStageClear", "MireluneShift",
         "QuillmarkShift"});
    return t;
}

}  // namespace sproutfall::scene::challenge::date
