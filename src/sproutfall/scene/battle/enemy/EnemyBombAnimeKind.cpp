/*
 * Gives each bomb pose the name of its timeline section.
 */
#include "sproutfall/scene/battle/enemy/EnemyBombAnimeKind.h"

#include <array>

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyBombAnimeKind, "sproutfall.scene.battle.enemy.EnemyBombAnimeKind");

const std::string& EnemyBombAnimeKind::sectionName(Index kind) {
    // Names follow the enum's order, so a new pose needs its name in the same position.
    static const std::array<std::string, COUNT> names = {"normal", "rotation", "rotationMiniBean"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::enemy
