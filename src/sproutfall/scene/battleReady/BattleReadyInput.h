#pragma once
// The inputs of the battle loading scene.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battleReady {

struct BattleReadyInput {
    LATTIX_ENUM(DrawComplete, FeedbackReadyComplete, ViewReadyProgress, ViewReadyComplete);
    static lattix::util::EnumValue viewReadyProgress(double progress) {
        return type().value(ViewReadyProgress, {progress});
    }
};

}  // namespace sproutfall::scene::battleReady
