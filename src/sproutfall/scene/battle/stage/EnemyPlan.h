#pragma once
// One enemy to create, handed out by the spawner and read by the battle scene and the enemy,
// bamboo and boss constructors.
#include <cstdint>

#include "lattix/util/Object.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle::stage {

class EnemyPlan : public lattix::util::Object {
public:
    EnemyPlan(enemy::EnemyClassKind::Index kind_, int32_t displayReverse_, double x, double y, double checkX,
              double checkY, bool allExplosionBomb_)
        : kind(kind_),
          displayReverse(displayReverse_),
          appearancePoint{x, y},
          manualCheckPoint{checkX, checkY},
          allExplosionBomb(allExplosionBomb_) {}

    // A "manual" marker: a fixed speed factor and a walking direction given in degrees.
    void getManual(double speed, double rotationDegrees) {
        manualType = true;
        manualSpeed = speed;
        manualWalkAngleRadian = rotationDegrees * 3.141592653589793 / 180;
    }
    void getCutin() { cutinType = true; }

    enemy::EnemyClassKind::Index kind;
    int32_t displayReverse;
    platform::geom::Point appearancePoint;
    platform::geom::Point manualCheckPoint;
    bool manualType = false;
    double manualSpeed = 0;
    double manualWalkAngleRadian = 0;
    bool cutinType = false;
    bool allExplosionBomb;
};

}  // namespace sproutfall::scene::battle::stage
