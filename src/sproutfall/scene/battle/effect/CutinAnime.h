#pragma once
// The short presentation of an enemy kind that freezes the battle when a marked enemy lands. Not
// built yet: it ends on its first update, with no clip or sound.
#include <cstdint>
#include <memory>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/CutinAnimePeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::effect {

class CutinAnime : public Entity, public CutinAnimePeek {
public:
    explicit CutinAnime(enemy::EnemyClassKind::Index kind);
    virtual void update();
    // Ends the cut-in at once (the pause cancels it).
    virtual void forceDelete();

    enemy::EnemyClassKind::Index kind;
    int32_t nowFrame = 1;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::effect
