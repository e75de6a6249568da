#pragma once
// The inputs of the title: tap to start, the options, and the two logo links.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::title {

struct TitleSceneInput {
    LATTIX_ENUM(ChangeStageSelectSceneButton, ChangeGameOptionSceneButton, OpenMirelune, OpenQuillmark);
};

}  // namespace sproutfall::scene::title
