#include "sproutfall/gaming/AchievementUtil.h"

#include <array>

#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

namespace sproutfall::gaming {

using scene::challenge::date::ChallengeListKind2;

const std::string& AchievementUtil::getAchievementId(const lattix::util::EnumValue& kind) {
    // Our registration with the game service, in challenge order (FirstPowerUp to
    // QuillmarkShift); each identifier is 18 characters.
    static const std::array<std::string, ChallengeListKind2::COUNT> ids = {
        "sproutfall.ach.001", "sproutfall.ach.002", "sproutfall.ach.003", "sproutfall.ach.004",
        "sproutfall.ach.005", "sproutfall.ach.006", "sproutfall.ach.007", "sproutfall.ach.008",
        "sproutfall.ach.009", "sproutfall.ach.010", "sproutfall.ach.011", "sproutfall.ach.012",
        "sproutfall.ach.013", "sproutfall.ach.014", "sproutfall.ach.015", "sproutfall.ach.016",
        "sproutfall.ach.017", "sproutfall.ach.018", "sproutfall.ach.019", "sproutfall.ach.020",
        "sproutfall.ach.021", "sproutfall.ach.022", "sproutfall.ach.023", "sproutfall.ach.024",
        "sproutfall.ach.025",
    };
    return ids[size_t(ChallengeListKind2::indexOf(kind))];
}

}  // namespace sproutfall::gaming
