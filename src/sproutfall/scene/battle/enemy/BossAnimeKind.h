#pragma once
// The poses of a boss, each played from the section of its timeline that sectionName gives
// ("appearance", "pop", ...); a boss class may map it to a section of its own.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct BossAnimeKind {
    LATTIX_ENUM(Appearance, Pop, Wait, Walk, Ready, Action, Damage, Corpse);
    // The section's name in the boss's timeline.
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::enemy
