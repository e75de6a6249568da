/*
 * Finds a challenge's identifier by using the enum value's index as the position in a fixed table.
 * The table is filled on the first call and kept, so the returned reference stays valid
 * afterwards.
 */
#include "sproutfall/gaming/AchievementUtil.h"

#include <array>

#include "sproutfall/Resolver.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

namespace sproutfall::gaming {

using scene::challenge::date::ChallengeListKind2;

// Entries must follow the index order of ChallengeListKind2: index 0 gives FirstPowerUp, index 8
// TomatoKiller. An entry too few still compiles and leaves an empty string at the end.
const std::string& AchievementUtil::getAchievementId(const lattix::util::EnumValue& kind) {
    // The identifiers stand in the root constant table, each under its challenge's name.
    static const std::array<std::string, ChallengeListKind2::COUNT> ids = {
        Resolver::FirstPowerUp,        Resolver::FirstGrenade,        Resolver::ChallengeNormTime1,
        Resolver::ChallengeNormTime2,  Resolver::ChallengeNormTime5,  Resolver::ChallengeNormTime10,
        Resolver::ChallengeNormTime15, Resolver::ChallengeNormTime20, Resolver::TomatoKiller,
        Resolver::PumpkinKiller,       Resolver::PepperKiller,        Resolver::BambooKiller,
        Resolver::OnionKiller,         Resolver::BeanKiller,          Resolver::NasuKiller,
        Resolver::TwoHundredCombo,     Resolver::OnceBonus,           Resolver::CounterchargeBonus,
        Resolver::VillagerCongregate,  Resolver::AllStageClear,       Resolver::EndlessStageClear,
        Resolver::AllExStageClear,     Resolver::Endless2StageClear,  Resolver::MireluneShift,
        Resolver::QuillmarkShift,
    };
    // The access is not range-checked, so the index must lie between 0 and COUNT - 1.
    return ids[size_t(ChallengeListKind2::indexOf(kind))];
}

}  // namespace sproutfall::gaming
