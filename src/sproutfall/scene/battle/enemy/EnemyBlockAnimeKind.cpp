/*
 * Looks up a block pose's timeline section by the enum's index, so a new pose needs its name at
 * the same place in the table.
 */
#include "sproutfall/scene/battle/enemy/EnemyBlockAnimeKind.h"

#include <array>

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyBlockAnimeKind, "sproutfall.scene.battle.enemy.EnemyBlockAnimeKind");

const std::string& EnemyBlockAnimeKind::sectionName(Index kind) {
    static const std::array<std::string, COUNT> names = {"appearance", "damage", "retire", "corpse"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::enemy
