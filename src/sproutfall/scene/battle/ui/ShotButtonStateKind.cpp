/*
 * Registers the pose enum and maps each pose to its clip section name.
 */
#include "sproutfall/scene/battle/ui/ShotButtonStateKind.h"

#include <array>

namespace sproutfall::scene::battle::ui {

LATTIX_ENUM_TYPE(ShotButtonStateKind, "sproutfall.scene.battle.ui.ShotButtonStateKind");

const std::string& ShotButtonStateKind::sectionName(Index kind) {
    // The names follow the enum order, so index 1, Drag, gives "drag".
    static const std::array<std::string, COUNT> names = {"normal", "drag", "getOff"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::ui
