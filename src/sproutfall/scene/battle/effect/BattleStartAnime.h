#pragma once
// The animation that opens every normal battle while the field stands still: it counts down 125
// updates, sounds its cues, plays its clip, and at the end (or on a touch) starts the boss music on
// the boss stages and asks the battle to remove it.
#include <cstdint>
#include <memory>
#include <vector>

#include "lattix/util/EnumType.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimePeek.h"

namespace sproutfall::feedback {
class FeedbackContainer;
}

namespace sproutfall::scene::battle {
class BattleSceneParent;
class BattleSceneViewOrder;
}  // namespace sproutfall::scene::battle

namespace sproutfall::scene::battle::effect {

// The start animation's logic clip, under its own name.
using BattleStartAnimeLogicClip = clipweave::LogicClip;

class BattleStartAnime : public Entity, public BattleStartAnimePeek {
public:
    static constexpr int32_t LIFE = 125;

    BattleStartAnime();
    void run();
    // One update; touched: whether the pointer is down at this moment.
    virtual void update(bool touched);
    int32_t getCurrentFrame() const override { return logicClip ? logicClip->playhead.currentFrame : 1; }

    std::string toString() const override { return "[object BattleStartAnime]"; }

    std::shared_ptr<BattleSceneViewOrder> viewOrder;
    std::shared_ptr<BattleStartAnimeLogicClip> logicClip;
    int32_t lifeCount = LIFE;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    std::shared_ptr<BattleSceneParent> battleScene;
    size_t animeSeNumber = 0;
    std::vector<int32_t> animeSeCount;
    std::vector<lattix::util::EnumValue> animeSe;
};

}  // namespace sproutfall::scene::battle::effect
