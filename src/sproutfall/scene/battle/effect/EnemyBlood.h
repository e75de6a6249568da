#pragma once
// A blood stain left on the ground where an enemy, a bamboo block or the boss was destroyed. The
// battle view stamps it into the ground when it is added; the object itself only counts down its
// life, so that the battle lets it go after 30 updates while the stamp stays.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/EnemyBloodPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace platform::random {
class MersenneTwister;
}

namespace sproutfall::scene::battle::effect {

class EnemyBlood : public Entity, public EnemyBloodPeek {
public:
    // Stain size per unit of the hit radius.
    static const double SIZE_RATE;
    static constexpr int32_t LIFE = 30;

    // The stain lies under the object: the part offset moves it sideways only.
    EnemyBlood(double r, const platform::geom::Point& at, const platform::geom::Point& partPoint,
               enemy::EnemyClassKind::Index kind);

    // The start step, run when the battle adds the stain as its gear child: its mirror draw.
    virtual void run();
    virtual void update();

    std::string toString() const override { return "[object EnemyBlood]"; }

    int32_t lifeCount = 0;
    // Set when its life has run out: the battle drops it.
    bool flagFallGround = false;
    enemy::EnemyClassKind::Index enemyClassKind;
    double bloodSize;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
};

}  // namespace sproutfall::scene::battle::effect
