/*
 * Looks up a pose's timeline section by its value.
 */
#include "sproutfall/scene/battle/enemy/BossAnimeKind.h"

#include <array>

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(BossAnimeKind, "sproutfall.scene.battle.enemy.BossAnimeKind");

const std::string& BossAnimeKind::sectionName(Index kind) {
    // Must follow the enumeration's order: Walk has value 3 and so takes the fourth name, "walk".
    static const std::array<std::string, COUNT> names = {"appearance", "pop",    "wait",   "walk",
                                                         "ready",      "action", "damage", "corpse"};
    return names.at(size_t(kind));
}

}  // namespace sproutfall::scene::battle::enemy
