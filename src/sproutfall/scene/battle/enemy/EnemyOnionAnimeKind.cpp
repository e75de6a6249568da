/*
 * Turns a pose into the section name its index selects.
 */
#include "sproutfall/scene/battle/enemy/EnemyOnionAnimeKind.h"

#include <array>

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyOnionAnimeKind, "sproutfall.scene.battle.enemy.EnemyOnionAnimeKind");

const std::string& EnemyOnionAnimeKind::sectionName(Index kind) {
    // Kept in the enum's order; at() throws for an index outside it.
    static const std::array<std::string, COUNT> names = {"wait", "attackWait", "attack"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::enemy
