#include "sproutfall/scene/battle/effect/EnemyPart.h"

#include <cmath>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::effect {

EnemyPart::EnemyPart(const platform::geom::Point& at, const platform::geom::Point& hitPoint,
                     const platform::geom::Point& partPoint, double r, double size, double weight,
                     enemy::EnemyClassKind::Index kind)
    : partWeight(weight), partSize(size), explosionR(r), enemyClassKind(kind) {
    point = {at.x + hitPoint.x + partPoint.x, at.y + hitPoint.y + partPoint.y};
    z = hitPoint.y + partPoint.y;
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the battle's list holds this object too.
    gear.releaseTask([this] { mersenne = nullptr; });
}

void EnemyPart::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    auto& mt = *mersenne;
    // A part a quarter lighter or heavier than its kind's, and as much smaller or larger.
    const double s = (mt.nextReal() - 0.5) / 2 + 1;
    partSize *= s;
    partWeight *= s;
    displayReverse = mt.nextReal() - 0.5 < 0 ? 1 : -1;
    const double launch = explosionR / partWeight;
    const double vx = launch * (2 * mt.nextReal() - 1);
    const double vy = launch * (mt.nextReal() - 0.5);
    const double k = mt.nextReal() + 3.5;
    gravityZ = partWeight / 20 + 1;
    const double vz = -(launch * k);
    animusPoint = {vx, vy};
    animusZ = vz;
    animusRotation = 20 / partSize * (mt.nextReal() + 0.2);
    if (mt.nextReal() - 0.5 >= 0) animusRotation = -animusRotation;
    // The middle pictures come up a little more often than the first and the last.
    const double v = -0.4999 + 6.9998 * mt.nextReal();
    pictureNumber = int32_t(std::floor(v + 0.5)) + 1;
}

void EnemyPart::move() {
    animusZ += gravityZ;
    point.x += animusPoint.x;
    point.y += animusPoint.y;
    z += animusZ;
    rotation += animusRotation;
    // Parts never pass the defence line: they slide along it.
    if (point.y >= util::BattleConstant::AGGER_Y) point.y = util::BattleConstant::AGGER_Y;
    if (z >= -partSize) {
        z = -partSize;
        if (std::abs(animusZ) <= gravityZ || !partBouncing()) {
            flagFallGround = true;
        } else {
            animusZ *= -3 / partWeight;
            animusPoint.x /= 2;
            animusPoint.y /= 2;
            animusRotation /= 2;
        }
    }
}

}  // namespace sproutfall::scene::battle::effect
