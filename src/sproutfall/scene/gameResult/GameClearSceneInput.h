#pragma once
// The inputs of the clear overlay: its OK button, which leads back to the stage select, and its share button.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::gameResult {

struct GameClearSceneInput {
    LATTIX_ENUM(ChangeStageSelectSceneButton, TweetButton);
};

}  // namespace sproutfall::scene::gameResult
