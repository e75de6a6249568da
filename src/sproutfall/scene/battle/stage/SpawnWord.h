#pragma once
// What a word of a spawn plan stands for: an enemy to spawn (its kind, its facing and whether it
// carries the last-enemy bomb) or a marker.
#include <cstdint>
#include <string_view>

#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/stage/SpawnMarkerKind.h"
#include "sproutfall/scene/battle/stage/SpawnPlanKind.h"

namespace sproutfall::scene::battle::stage {

class SpawnWord {
public:
    std::string_view word;
    SpawnMarkerKind::Index marker;
    enemy::EnemyClassKind::Index kind;
    // 1 or -1; 0 where the facing is drawn when the entry is read (the eggplant).
    int32_t displayReverse;
    bool allExplosionBomb;

    bool isMarker() const { return marker != SpawnMarkerKind::None; }
    // The word as plans of that kind know it, or null: "formationChange" belongs to formation
    // plans only.
    static const SpawnWord* find(std::string_view word, SpawnPlanKind::Index planKind);
};

}  // namespace sproutfall::scene::battle::stage
