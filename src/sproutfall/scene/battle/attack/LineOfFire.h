#pragma once
// The player's rifle aim: a drag below the player turns the aim the opposite way, a short hold
// opens a spread cone that narrows every update at the speed the targetting upgrade buys, and a
// shot starts the rifle's reload. It fires nothing itself; the battle's release handling fires
// inside the cone while it shows.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/attack/LineOfFirePeek.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::attack {

class LineOfFire : public Entity, public LineOfFirePeek {
public:
    // The cone's starting narrowing factor is INCIPIENCE_TARGETTING + TARGETTING_SPEED * level.
    static constexpr double INCIPIENCE_TARGETTING = 0.9;
    static constexpr double TARGETTING_SPEED = -0.05;

    // The tutorial aims at level 1 whatever was bought.
    LineOfFire(const std::shared_ptr<powerUp::data::VillageStateusPeek>& villageStatus, bool tutorial);

    // Fetches the battle context and sets the aim to its start: straight up, loaded, no cone.
    void run();
    // One update with the scene's touch state: the touch point, whether it is down, how the
    // battle stands, and whether the touch began in the aiming zone.
    virtual void update(const platform::geom::Point& touchPoint, bool touching,
                        system::GameOverKind::Index gameOverKind, bool aimPress);
    // After every rifle shot and at the battle's end: the cone closes and a 15-update reload starts.
    virtual void reloadStart();
    // After a grenade throw: the cone closes and the rifle stays loaded.
    void flickAttackStart();

    std::string toString() const override { return "[object LineOfFire]"; }

    int32_t playerTargettingLevel = 1;
    std::shared_ptr<BattleSceneParent> battleScene;
    bool mouseClick = false;
    // From the player point to the touch, the touch's y raised to the player line when above it:
    // in [0, pi]. The aim's target is nextAngle - pi. Straight down (aiming straight up) until a
    // touch says otherwise.
    double nextAngle = 1.5707963267948966;
    // The aim direction, in [-pi, 0].
    double angle = -1.5707963267948966;
    // 10 degrees: turns smaller than this are damped.
    double smallMoveRange = 0.17453292519943295;
    bool visibleState = false;
    // The cone's half-angle: a shot leaves within this of the aim on either side.
    double aimingAngle = 1.3962634015954636;
    // 80 degrees, the half-angle at which the cone opens.
    double aimingAngleMax = 1.3962634015954636;
    double nowEasing = 0.85;
    double aimingAngleEasingMin = 0.85;
    double aimingAngleEasing = 0.002;
    double aimingAngleEasingMax = 0.99;
    // Counts a hold down before the cone may open; goes below 0 while the hold lasts.
    int32_t playerBulletReady = 6;
    int32_t playerBulletReadyMax = 6;
    // Counts a reload down; goes on below 0 while the rifle is idle.
    int32_t playerBulletReload = 0;
    int32_t playerBulletReloadMax = 15;
    // True while the rifle is loaded.
    bool playerBulletReloadState = true;
    // How far the cone is drawn.
    double length = 800;

private:
    // Both ways of closing the cone stop its sound if it was shown.
    void closeCone();
};

}  // namespace sproutfall::scene::battle::attack
