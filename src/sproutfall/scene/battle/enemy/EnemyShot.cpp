#include "sproutfall/scene/battle/enemy/EnemyShot.h"

#include <cmath>
#include <numbers>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

namespace {
// Degrees: the spread of the flight angle.
constexpr double RANDOM_ANGLE = 16;
// Ground speed, per update.
constexpr double SPEED = 2;
}  // namespace

EnemyShot::EnemyShot(const std::shared_ptr<Enemy>& shooter) {
    point = {shooter->point.x + shooter->createInstansPoint.x, shooter->point.y};
    z = shooter->createInstansPoint.y;
    hitR = shooter->hitR * 0.7;
    displayReverse = shooter->displayReverse;
}

void EnemyShot::initializeStatus() {
    randomAngle = RANDOM_ANGLE;
    const double r = mersenne->nextReal();
    // By the third of the field it leaves from: the sides lean towards the middle.
    double degrees;
    if (point.x < 160)
        degrees = 90 - randomAngle * r;
    else if (point.x < 320)
        degrees = 90 + randomAngle * (r - 0.5);
    else
        degrees = 90 + randomAngle * r;
    angleRadian = degrees * std::numbers::pi / 180;
    speed = SPEED;
    initializeShot();
    calcFlight();
}

void EnemyShot::calcFlight() {
    animusPoint = {std::cos(angleRadian) * speed, std::sin(angleRadian) * speed};
    frameCount = 0;

    // It lands on the update that first takes it past the landing line.
    landingCount = 0;
    for (double y = point.y; y <= landingY; y += animusPoint.y) ++landingCount;

    // Up by p/30, (p-1)/30 ... 1/30 over the first third, then down by k, 2k, 3k ... so that the
    // last entry comes out on the ground.
    const int32_t n = landingCount;
    const int32_t p = int32_t(std::lround(n / 3.0));
    landingCountZ.clear();
    landingCountZ.reserve(size_t(n));
    double h = z;
    double k = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (i < p) {
            h -= (p - i) / 30.0;
        } else if (i == p) {
            const double s = double(n - p - 1) * double(n - p) / 2;
            // A flight of one or two updates has no fall left to share out.
            k = s > 0 ? h / s : 0;
        } else {
            h -= k * (i - p);
        }
        landingCountZ.push_back(h);
    }
}

void EnemyShot::calcStateNormal() {
    point.x += animusPoint.x;
    point.y += animusPoint.y;
    // A shot that starts beyond the landing line has no curve: it keeps its launch height.
    if (size_t(frameCount) < landingCountZ.size()) z = landingCountZ[size_t(frameCount)];
    hitSortY = point.y + z;
    ++frameCount;
    --landingCount;
    if (landingCount <= 0) landing();
}

}  // namespace sproutfall::scene::battle::enemy
