#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

#include <stdexcept>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::challenge::date {

const lattix::util::EnumType& ChallengeListKind2::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.challenge.date.ChallengeListKind2",
        {"FirstPowerUp", "FirstGrenade", "ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5",
         "ChallengeNormTime10", "ChallengeNormTime15", "ChallengeNormTime20", "TomatoKiller", "PumpkinKiller",
         "PepperKiller", "BambooKiller", "OnionKiller", "BeanKiller", "NasuKiller", "TwoHundredCombo", "OnceBonus",
         "CounterchargeBonus", "VillagerCongregate", "AllStageClear", "EndlessStageClear", "AllExStageClear",
         "Endless2StageClear", "MireluneShift", "QuillmarkShift"});
    return t;
}

ChallengeListKind2::Index ChallengeListKind2::indexOf(const lattix::util::EnumValue& kind) {
    if (&kind.type() != &type()) throw std::invalid_argument(kind.toString() + " is not a challenge kind");
    return Index(kind.index());
}

}  // namespace sproutfall::scene::challenge::date
