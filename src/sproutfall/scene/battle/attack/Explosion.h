#pragma once
// A circular blast that stands where it went off: a bomb's blast, the stun blast a grenade
// leaves, and the victory blast over the whole field. It strikes in the hit passes while it is
// live, then lingers on its picture until it is removed; it plays its own clip, whose frame its
// picture shows, and registers that picture with the battle view.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/ExplosionLogicClip.h"
#include "sproutfall/scene/battle/attack/ExplosionPhase.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"

namespace sproutfall::feedback {
class FeedbackContainer;
}
namespace sproutfall::scene::battle {
class BattleSceneParent;
class BattleSceneViewOrder;
}  // namespace sproutfall::scene::battle

namespace sproutfall::scene::battle::attack {

class Explosion : public Entity, public ExplosionViewPeek {
public:
    // Centred on a copy of the point for its whole life; its set-up runs when the scene adds it
    // to its tree.
    Explosion(std::shared_ptr<ExplosionSetup> setup_, const platform::geom::Point& centre);

    const platform::geom::Point& getPoint() const override { return point; }
    int32_t getCurrentFrame() const override;
    // Advances the clip one frame, live or lingering.
    virtual void move();
    // Turns to lingering once its life is spent.
    virtual void checkHitRemove();
    virtual void disappearProgress();
    virtual bool needRemove();
    virtual std::shared_ptr<AttackArea> getAttackArea() { return attackArea; }
    virtual double getR() const { return setup->r; }

    std::shared_ptr<ExplosionSetup> setup;
    ExplosionPhase::Index phase = ExplosionPhase::Normal;
    int32_t disappearCount = 0;
    // Made at the set-up.
    std::shared_ptr<ExplosionLogicClip> logicClip;
    std::shared_ptr<AttackArea> attackArea;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    std::shared_ptr<BattleSceneParent> battleScene;
    std::shared_ptr<BattleSceneViewOrder> viewOrder;

private:
    void setUp();
};

}  // namespace sproutfall::scene::battle::attack
