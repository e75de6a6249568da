#pragma once
// The short presentation of an enemy kind that freezes the battle when a marked enemy lands: it
// counts the frames of the kind's cut-in, sounds its cues and asks the battle to remove it at the
// end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lattix/util/EnumType.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/CutinAnimePeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
class BattleSceneViewOrder;
}  // namespace sproutfall::scene::battle

namespace sproutfall::scene::battle::effect {

class CutinAnime : public Entity, public CutinAnimePeek {
public:
    explicit CutinAnime(enemy::EnemyClassKind::Index kind);
    void run();
    // One frame of the frozen battle.
    virtual void update();
    // Ends the cut-in at once (the pause cancels it).
    virtual void forceDelete();

    std::string toString() const override { return "[object CutinAnime]"; }

    std::shared_ptr<BattleSceneViewOrder> viewOrder;
    int32_t nowFrame = 1;
    enemy::EnemyClassKind::Index kind;
    std::shared_ptr<BattleSceneParent> battleScene;
    size_t animeSeNumber = 0;
    std::vector<int32_t> animeSeFrame;
    std::vector<lattix::util::EnumValue> animeSe;
    int32_t allFrame = 1;
};

}  // namespace sproutfall::scene::battle::effect
