#pragma once
// The poses of a walking enemy, each played from the section of its timeline that sectionName
// gives ("appearance", "pop", ...); a kind may play a variant of it instead.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyAnimeKind {
    LATTIX_ENUM(Appearance, Pop, Wait, Walk, Attain, Shoot, Damage, BulletDead, ExplosionDead, Corpse);
    // The section's name in the enemy's timeline.
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::enemy
