#pragma once
// The input of the story: its last page's next button, which leads into the tutorial battle.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::story {

struct StorySceneInput {
    LATTIX_ENUM(ToTutorialStage);
};

}  // namespace sproutfall::scene::story
