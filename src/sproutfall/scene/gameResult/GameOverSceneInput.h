#pragma once
// The inputs of the defeat overlay: its OK button, which leads back to the stage select, and its share button.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::gameResult {

struct GameOverSceneInput {
    LATTIX_ENUM(ChangeStageSelectSceneButton, TweetButton);
};

}  // namespace sproutfall::scene::gameResult
