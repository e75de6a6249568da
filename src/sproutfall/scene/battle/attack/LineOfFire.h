#pragma once
// The player's rifle aim with its narrowing cone. Not built yet: a cone that never opens.
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/attack/LineOfFirePeek.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::battle::attack {

class LineOfFire : public Entity, public LineOfFirePeek {
public:
    LineOfFire(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_, bool tutorial_)
        : villageStatus(std::move(villageStatus_)), tutorial(tutorial_) {}

    virtual void update(const platform::geom::Point& touchPoint, bool touching,
                        system::GameOverKind::Index gameOverKind, bool aimPress) {
        (void)touchPoint, (void)touching, (void)gameOverKind, (void)aimPress;
    }
    virtual void reloadStart() { visibleState = false; }

    std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus;
    bool tutorial;
    // The aim direction in [-pi, 0]; straight up the field at the start.
    double angle = -1.5707963267948966;
    double aimingAngle = 0;
    // While a finger is down, the angle from the player point to it (its y raised to the player
    // line), in [0, pi]; the shot button rides the ellipse at this angle.
    double nextAngle = 0;
    bool visibleState = false;
    bool playerBulletReloadState = true;
    // The length at which the cone is drawn.
    double length = 800;
};

}  // namespace sproutfall::scene::battle::attack
