#include "sproutfall/scene/battleReady/BattleReadyInput.h"

namespace sproutfall::scene::battleReady {

const lattix::util::EnumType& BattleReadyInput::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.battleReady.BattleReadyInput",
        {"DrawComplete", "FeedbackReadyComplete", {"ViewReadyProgress", {{"progress", lattix::util::ValueKind::Real}}},
         "ViewReadyComplete"});
    return t;
}

}  // namespace sproutfall::scene::battleReady
