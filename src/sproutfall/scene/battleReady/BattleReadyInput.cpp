/*
 * Registers the input enum; only ViewReadyProgress is given a parameter, a real number named
 * progress.
 */
#include "sproutfall/scene/battleReady/BattleReadyInput.h"

namespace sproutfall::scene::battleReady {

LATTIX_ENUM_TYPE(BattleReadyInput, "sproutfall.scene.battleReady.BattleReadyInput",
                 {"ViewReadyProgress", {{"progress", lattix::util::ValueKind::Real}}});

}  // namespace sproutfall::scene::battleReady
