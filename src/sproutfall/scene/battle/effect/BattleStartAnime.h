#pragma once
// The animation that opens every normal battle while the field stands still. Not built yet: it
// counts its 125 updates (or ends on a touch) and removes itself, with no clip, sound or music.
#include <cstdint>
#include <memory>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimePeek.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::effect {

class BattleStartAnime : public Entity, public BattleStartAnimePeek {
public:
    BattleStartAnime();
    int32_t getCurrentFrame() const override { return 1; }
    virtual void update(bool touched);

    int32_t lifeCount = 125;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::effect
