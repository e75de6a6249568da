/*
 * Starts a boss's shot and moves it by a velocity worked out once from angle and speed.
 */
#include "sproutfall/scene/battle/enemy/BossShot.h"

#include <cmath>

namespace sproutfall::scene::battle::enemy {

BossShot::BossShot(const platform::geom::Point& from, const platform::geom::Point& createInstansPoint,
                   double attackAngle, double attackHitR, double attackSpeed, int32_t reverse) {
    point = {from.x + createInstansPoint.x, from.y};
    // The creation point's y becomes height, not ground position: {0, -20} starts the shot 20 up
    // at the boss's own y.
    z = createInstansPoint.y;
    angleRadian = attackAngle;
    hitR = attackHitR;
    speed = attackSpeed;
    displayReverse = reverse;
}

void BossShot::initializeStatus() {
    animusPoint = {std::cos(angleRadian) * speed, std::sin(angleRadian) * speed};
    initializeShot();
}

void BossShot::calcStateNormal() {
    point.x += animusPoint.x;
    point.y += animusPoint.y;
    hitSortY = point.y + z;
    if (point.y >= landingY) landing();
}

}  // namespace sproutfall::scene::battle::enemy
