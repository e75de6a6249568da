#pragma once
// The application-wide inputs that the logic root handles itself and never passes to a scene.
#include <string>

#include "lattix/util/EnumType.h"
#include "platform/geom/Rectangle.h"

namespace sproutfall::context {

struct CommonInput {
    LATTIX_ENUM(Activate, Deactivate, Context3DLost, Context3DRecover, FirstTapAfterActivate, SubmitLeaderboardComplete,
                SubmitAchievementComplete, DecideContentsArea, DecideScreenSize);
    static lattix::util::EnumValue submitLeaderboardComplete(const std::string& leaderboardId);
    // Carries the challenge's kind: the handler finds the record in the save held in memory, so
    // that a replay marks the same record as the recorded run did.
    static lattix::util::EnumValue submitAchievementComplete(const lattix::util::EnumValue& challengeKind);
    static lattix::util::EnumValue decideContentsArea(const platform::geom::Rectangle& area);
    static lattix::util::EnumValue decideScreenSize(double width, double height);
    // The area a DecideContentsArea input carries.
    static platform::geom::Rectangle contentsAreaOf(const lattix::util::EnumValue& input);
};

}  // namespace sproutfall::context
