/*
 * Registers the pose enum and gives each pose its timeline section; the names must stay in the
 * enum's order.
 */
#include "sproutfall/scene/battle/enemy/EnemyShotAnimeKind.h"

#include <array>

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyShotAnimeKind, "sproutfall.scene.battle.enemy.EnemyShotAnimeKind");

const std::string& EnemyShotAnimeKind::sectionName(Index kind) {
    static const std::array<std::string, COUNT> names = {"normal", "corpse"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::enemy
