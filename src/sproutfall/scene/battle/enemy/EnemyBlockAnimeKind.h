#pragma once
// The poses of a bamboo block, each played from the section of its timeline that sectionName
// gives.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyBlockAnimeKind {
    LATTIX_ENUM(Appearance, Damage, Retire, Corpse);
    // The section's name in the bamboo's timeline.
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::enemy
