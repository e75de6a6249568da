#pragma once
// A moving line attack: the villagers' crossbow arrow, the player's rifle shot (a laser that
// strikes in one pass) and the stun grenade. The battle scene adds it to its tree, moves it every
// frame, hands its attack area to the hit resolution and removes it once it has run out; the
// bullet registers its own picture with the battle view.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"
#include "sproutfall/scene/battle/attack/BulletPhase.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
class BattleSceneViewOrder;
}  // namespace sproutfall::scene::battle

namespace sproutfall::scene::battle::attack {

class Bullet : public Entity, public BulletViewPeek {
public:
    // Starts at a copy of the start point; its set-up runs when the scene adds it to its tree.
    Bullet(std::shared_ptr<BulletSetup> setup_, const platform::geom::Point& start, double speed);

    // The bullet's own point, so that the view always reads the current position.
    const platform::geom::Point& getPoint() const override { return point; }
    // One frame of flight; the attack area follows the head.
    virtual void move();
    // Runs out when a budget is spent, its range is travelled or, for a bullet that stops at the
    // walls, a side wall is reached.
    virtual void checkHitRemove();
    virtual bool needRemove();
    virtual void disappearProgress();
    virtual std::shared_ptr<AttackArea> getAttackArea() { return attackArea; }
    virtual std::optional<BulletForExplosionKind::Index> getBulletForExplosion() { return setup->bulletForExplosion; }

    std::shared_ptr<BulletSetup> setup;
    // Units per frame.
    double v;
    platform::geom::Point vXY;
    // Travelled since the set-up.
    double distance = 0;
    BulletPhase::Index phase = BulletPhase::Normal;
    int32_t disappearCount = 0;
    // Made at the set-up.
    std::shared_ptr<AttackArea> attackArea;
    std::shared_ptr<BattleSceneParent> battleScene;
    std::shared_ptr<BattleSceneViewOrder> viewOrder;

private:
    void setUp();
};

}  // namespace sproutfall::scene::battle::attack
