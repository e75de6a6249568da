#pragma once
// A moving line attack (arrow, rifle laser, stun grenade). Not built yet: a bullet that stands
// still, never runs out and registers no view.
#include <memory>
#include <optional>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"
#include "sproutfall/scene/battle/attack/BulletPhase.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

class Bullet : public Entity, public BulletViewPeek {
public:
    explicit Bullet(std::shared_ptr<BulletSetup> setup_)
        : setup(std::move(setup_)),
          attackArea(std::make_shared<AttackArea>(AttackShape::circle(0), AttackDisplayKind::NormalExplosion,
                                                  util::SeKind::of(util::SeKind::None), 0, 0, 0, 0, std::nullopt,
                                                  std::nullopt, false, false, false)) {}

    const platform::geom::Point& getPoint() const override { return point; }
    virtual void move() {}
    virtual void checkHitRemove() {}
    virtual bool needRemove() { return false; }
    virtual void disappearProgress() {}
    virtual std::shared_ptr<AttackArea> getAttackArea() { return attackArea; }
    virtual std::optional<BulletForExplosionKind::Index> getBulletForExplosion() { return std::nullopt; }

    std::shared_ptr<BulletSetup> setup;
    BulletPhase::Index phase = BulletPhase::Normal;
    std::shared_ptr<AttackArea> attackArea;
};

}  // namespace sproutfall::scene::battle::attack
