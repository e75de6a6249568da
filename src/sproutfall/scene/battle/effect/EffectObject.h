#pragma once
// The base of the battle's short-lived pictures with a logic side (hit and direction effects,
// captions, debris, tap bursts): a life that counts down to its removal flag, a drift, a mirror
// sign drawn at start and the logic clip its view shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectLayerKind.h"
#include "sproutfall/scene/battle/effect/EffectPeek.h"

namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::feedback {
class FeedbackContainer;
}
namespace sproutfall::scene::battle {
class BattleSceneViewOrder;
}
namespace sproutfall::scene::battle::enemy {
class HitAreaObject;
}

namespace sproutfall::scene::battle::effect {

class EffectObject : public Entity, public EffectPeek {
public:
    EffectObject();

    // One frame, called by the owner.
    virtual void update();
    virtual void setEffectPoint(const platform::geom::Point& p) {
        point.x = p.x;
        point.y = p.y;
    }
    // The start step, run when the owner adds the effect as its gear child.
    virtual void run();
    // Ends the effect at once; its owner drops it at the end of the frame.
    virtual void midstreamRemove() { flagFallGround = true; }
    EffectLayerKind::Index isEffectLayer() const;
    const platform::geom::Point& getPoint() const override { return point; }
    // The logic clip's frame, from 1; 1 before the clip exists.
    int32_t getCurrentFrame() const override { return logicClip ? logicClip->playhead.currentFrame : 1; }

    // What each kind of effect supplies.
    virtual void effectStatusSwitch();
    virtual std::shared_ptr<clipweave::LogicClip> createLogicClip();
    virtual void commandUpdate();

    bool visible = true;
    std::shared_ptr<BattleSceneViewOrder> viewOrder;
    // Percent of the authored picture.
    double size = 0;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    int32_t lifeCount = 0;
    bool holdHitPoint = false;
    // The object it is held on, if any: the battle view draws a held arrow inside that object's view.
    std::weak_ptr<enemy::HitAreaObject> holdHitAreaObject;
    // Set when its life is over or it was ended: the owner removes it.
    bool flagFallGround = false;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    // None for captions, tap bursts and markers.
    std::optional<DirectionEffectKind::Index> effectKind;
    // A held effect's offset from its holder's hit centre.
    platform::geom::Point differencePoint;
    double degreeAngle = 0;
    // Added every update, to the offset of a held effect and to the point of any other.
    platform::geom::Point animusPoint;
    std::string anime;
    // Radians.
    double angle = 0;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
};

}  // namespace sproutfall::scene::battle::effect
