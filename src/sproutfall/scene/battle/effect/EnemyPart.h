#pragma once
// A body part thrown by a destroyed enemy, bamboo block or boss, or a piece that a hit breaks off a
// pepper's or paprika's guard: launched by the blast, it falls with a gravity of its own, spins,
// bounces (a tomato's parts do not) and lands, where the battle view stamps it into the ground.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/EnemyPartPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace platform::random {
class MersenneTwister;
}

namespace sproutfall::scene::battle::effect {

class EnemyPart : public Entity, public EnemyPartPeek {
public:
    // How many pictures each kind has to choose from.
    static constexpr int32_t PICTURE_COUNT = 7;

    EnemyPart(const platform::geom::Point& at, const platform::geom::Point& hitPoint,
              const platform::geom::Point& partPoint, double r, double size, double weight,
              enemy::EnemyClassKind::Index kind);

    // The start step, run when the battle adds the part as its gear child: its launch and the
    // picture it shows.
    virtual void run();
    bool partBouncing() const { return enemyClassKind != enemy::EnemyClassKind::Tomato; }
    // One update of its flight.
    virtual void move();

    std::string toString() const override { return "[object EnemyPart]"; }

    // Its spin so far, radians; its picture is turned by it.
    double rotation = 0;
    double partWeight;
    // The part rests this far above the ground.
    double partSize;
    double gravityZ = 0;
    // Landed: the battle stamps it into the ground and drops it.
    bool flagFallGround = false;
    double explosionR;
    enemy::EnemyClassKind::Index enemyClassKind;
    // Vertical speed, negative upwards.
    double animusZ = 0;
    double animusRotation = 0;
    // Ground speed per update.
    platform::geom::Point animusPoint;
    // Which of its kind's pictures it shows, 1 to 7. Drawn here with the launch rather than by the
    // view, so that what a seed replays does not hang on which view is attached.
    int32_t pictureNumber = 1;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
};

}  // namespace sproutfall::scene::battle::effect
