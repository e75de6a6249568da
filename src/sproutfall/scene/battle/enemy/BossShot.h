#pragma once
// The boss's shot: it flies straight at its aim at a fixed height and speed, and lands at the
// village once its y reaches the landing line. It draws nothing.
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/ShotSubEnemy.h"

namespace sproutfall::scene::battle::enemy {

class BossShot : public ShotSubEnemy {
public:
    // Leaves the boss at its creation point's x offset and height, on the boss's aim with its
    // attack's radius and speed.
    template <typename Shooter>
    explicit BossShot(const std::shared_ptr<Shooter>& boss)
        : BossShot(boss->point, boss->createInstansPoint, boss->attackAngle, boss->attackHitR, boss->attackSpeed,
                   boss->displayReverse) {}
    BossShot(const platform::geom::Point& from, const platform::geom::Point& createInstansPoint, double attackAngle,
             double attackHitR, double attackSpeed, int32_t reverse);

    void initializeStatus() override;
    void calcStateNormal() override;
};

}  // namespace sproutfall::scene::battle::enemy
