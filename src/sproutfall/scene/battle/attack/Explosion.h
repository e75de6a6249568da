#pragma once
// A circular blast that stands where it went off. Not built yet: a blast that never ends, plays no
// clip and registers no view.
#include <cstdint>
#include <memory>
#include <optional>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/ExplosionPhase.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

class Explosion : public Entity, public ExplosionViewPeek {
public:
    explicit Explosion(std::shared_ptr<ExplosionSetup> setup_)
        : setup(std::move(setup_)),
          attackArea(std::make_shared<AttackArea>(AttackShape::circle(0), AttackDisplayKind::NormalExplosion,
                                                  util::SeKind::of(util::SeKind::None), 0, 0, 0, 0, std::nullopt,
                                                  std::nullopt, false, false, false)) {}

    const platform::geom::Point& getPoint() const override { return point; }
    int32_t getCurrentFrame() const override { return 1; }
    virtual void move() {}
    virtual void checkHitRemove() {}
    virtual void disappearProgress() {}
    virtual bool needRemove() { return false; }
    virtual std::shared_ptr<AttackArea> getAttackArea() { return attackArea; }
    virtual double getR() const { return setup->r; }

    std::shared_ptr<ExplosionSetup> setup;
    ExplosionPhase::Index phase = ExplosionPhase::Normal;
    std::shared_ptr<AttackArea> attackArea;
};

}  // namespace sproutfall::scene::battle::attack
