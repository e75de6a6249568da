#pragma once
// The input of the tutorial-end overlay: its OK button, which leads to the stage select.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::gameResult {

struct TutorialEndSceneInput {
    LATTIX_ENUM(ChangeStageSelectSceneButton);
};

}  // namespace sproutfall::scene::gameResult
