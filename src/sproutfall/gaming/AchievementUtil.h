#pragma once
// The game service's achievement for each challenge: the stage select hands a met challenge's
// record to the game-service client under this identifier.
#include <string>

#include "lattix/util/EnumValue.h"

namespace sproutfall::gaming {

class AchievementUtil {
public:
    // The identifier for a ChallengeListKind2 value; every challenge has its own.
    static const std::string& getAchievementId(const lattix::util::EnumValue& kind);
};

}  // namespace sproutfall::gaming
