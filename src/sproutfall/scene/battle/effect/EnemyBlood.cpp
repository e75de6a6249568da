/*
 * Places a blood stain, picks its mirroring at random and counts its life down. run has to come
 * before update, because it sets the count that update lowers.
 */
#include "sproutfall/scene/battle/effect/EnemyBlood.h"

#include "platform/random/MersenneTwister.h"

namespace sproutfall::scene::battle::effect {

EnemyBlood::EnemyBlood(double r, const platform::geom::Point& at, const platform::geom::Point& partPoint,
                       enemy::EnemyClassKind::Index kind)
    : enemyClassKind(kind), bloodSize(r * SIZE_RATE) {
    point = {at.x + partPoint.x, at.y};
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the battle's list holds this object too.
    gear.releaseTask([this] { mersenne = nullptr; });
}

void EnemyBlood::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    lifeCount = LIFE;
    flagFallGround = false;
    const double r = mersenne->nextReal();
    displayReverse = r - 0.5 < 0 ? 1 : -1;
}

void EnemyBlood::update() {
    // Starting from 30, the thirtieth call reaches 0 and raises the flag, which later calls leave
    // raised.
    if (--lifeCount <= 0) flagFallGround = true;
}

}  // namespace sproutfall::scene::battle::effect
