#pragma once
// The inputs of the battle loading scene.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battleReady {

struct BattleReadyInput {
    enum Index : int { DrawComplete, FeedbackReadyComplete, ViewReadyProgress, ViewReadyComplete };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
    static lattix::util::EnumValue viewReadyProgress(double progress) { return type().value(ViewReadyProgress, {progress}); }
};

}  // namespace sproutfall::scene::battleReady
