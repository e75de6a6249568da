#pragma once
// The warning marker that each bomb and shot owns: it starts, with a sound, once its object is
// within reach of the defence line, and goes idle 30 updates after the object left that zone.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/SighterEffectKind.h"
#include "sproutfall/scene/battle/effect/SighterEffectPeek.h"

namespace sproutfall::feedback {
class FeedbackContainer;
}
namespace sproutfall::scene::battle {
class BattleSceneParent;
class BattleSceneViewOrder;
}  // namespace sproutfall::scene::battle

namespace sproutfall::scene::battle::effect {

// The marker's logic clip, under its own name.
using SighterEffectLogicClip = clipweave::LogicClip;

class SighterEffect : public Entity, public SighterEffectPeek {
public:
    static constexpr int32_t DISPLAY_MAX_COUNT = 30;
    static constexpr double ADD_SIZE = 10;

    SighterEffect();
    // One update, with the object's hit-area point and hit radius.
    virtual void update(const platform::geom::Point& at, double r);
    void run();
    const platform::geom::Point& getPoint() const { return point; }
    // The logic clip's frame, from 1; 1 before the clip exists.
    int32_t getCurrentFrame() const override { return logicClip ? logicClip->playhead.currentFrame : 1; }
    void changeAnime();

    std::string toString() const override { return "[object SighterEffect]"; }

    std::shared_ptr<BattleSceneViewOrder> viewOrder;
    // Percent of the authored picture: the hit circle's width plus a margin.
    double size = 0;
    std::shared_ptr<SighterEffectLogicClip> logicClip;
    SighterEffectKind::Index kind = SighterEffectKind::No;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    int32_t displayCount = 0;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::effect
