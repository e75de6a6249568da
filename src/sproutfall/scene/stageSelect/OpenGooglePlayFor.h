#pragma once
// Which endless stage's leaderboard a leaderboard button of the stage select opens.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::stageSelect {

struct OpenGooglePlayFor {
    LATTIX_ENUM(Endless1, Endless2);
};

}  // namespace sproutfall::scene::stageSelect
