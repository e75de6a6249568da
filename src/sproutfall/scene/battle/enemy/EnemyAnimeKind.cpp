/*
 * Looks up the timeline section of a pose by the enum's index, so the names must stay in the
 * enumerators' order: Walk, index 3, gives "walk".
 */
#include "sproutfall/scene/battle/enemy/EnemyAnimeKind.h"

#include <array>

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyAnimeKind, "sproutfall.scene.battle.enemy.EnemyAnimeKind");

const std::string& EnemyAnimeKind::sectionName(Index kind) {
    static const std::array<std::string, COUNT> names = {
        "appearance", "pop", "wait", "walk", "attain", "shoot", "damage", "bulletDead", "explosionDead", "corpse"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::enemy
