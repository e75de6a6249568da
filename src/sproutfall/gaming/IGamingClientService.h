#pragma once
// The game service as the scenes use it: achievement and leaderboard reports, whose confirmations
// come back later through the hook, and the service's own screens.
#include <cstdint>
#include <string>

#include "lattix/core/GearHolderLow.h"
#include "lattix/util/EnumValue.h"

namespace sproutfall::gaming {

class IGamingClientService : public virtual lattix::core::GearHolder {
public:
    // Nothing while signed out; else reports the value and, once the service confirms,
    // CommonInput.SubmitLeaderboardComplete(id).
    virtual void submitLeaderboard(const std::string& id, int32_t value) = 0;
    // Nothing while signed out; else reports the achievement and, once the service confirms,
    // CommonInput.SubmitAchievementComplete(challenge), challenge being a ChallengeListKind2 value.
    virtual void submitAchievement(const std::string& id, const lattix::util::EnumValue& challenge) = 0;
    // Open the service's screens, signing in first when needed.
    virtual void showLeaderboards(const std::string& id) = 0;
    virtual void showAchievements() = 0;
    virtual bool get_authenticated() = 0;
};

}  // namespace sproutfall::gaming
