#pragma once
// The scarecrow of the tutorial battle: a fixed target whose only hit circle is the bomb it
// wears. It lands with a sound, cannot be hit for its first 12 updates, then shows its hint ring
// if it has one; any hit takes the hint away, plays its end for 25 updates and takes it off the
// field.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/clipweave/GeometricTransform.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyPeek.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyStateKind.h"
#include "sproutfall/scene/battle/enemy/_TutorialEnemyLogicClip/TutorialEnemyLogicClip.h"

namespace sproutfall::clipweave {
class LogicClip;
}
namespace sproutfall::scene::battle::effect {
class TutorialEffect;
}

namespace sproutfall::scene::battle::enemy {

class TutorialEnemy : public HitAreaObject, public TutorialEnemyPeek {
public:
    // A marker's scale of 1 stands for a radius of this.
    static const double SCALE_TO_R_RATE;

    // Wired by hand, its start after the target's.
    TutorialEnemy(const platform::geom::Point& at, bool withHint);

    // The second start step: its clip and first hit circle, on the ground, the landing sound.
    void run();
    // The step of one frame; the tutorial battle calls it once a frame.
    void update();
    bool checkValidStatus() const { return state == TutorialEnemyStateKind::Normal; }
    // Any attack may hit it once it stands.
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // Any hit fells it; never a kill for the combo.
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;
    int32_t getCurrentFrame() const override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip();
    void markerUpdate();

    TutorialEnemyStateKind::Index state = TutorialEnemyStateKind::Appearance;
    // Counted down below 0: 12 updates of appearance, 25 of its end.
    int32_t appearanceCount = 11;
    int32_t corpseCount = 24;
    // Whether it shows the ring that marks where to shoot.
    bool tutorialEffectCircleBombFlag;
    std::shared_ptr<effect::TutorialEffect> tutorialEffectCircleBomb;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    std::shared_ptr<_TutorialEnemyLogicClip::TutorialEnemyLogicClip> tutorialEnemyLogicClip;
    clipweave::GeometricTransform markerBomb;
};

}  // namespace sproutfall::scene::battle::enemy
