/*
 * Builds each explosion by filling the shared working recipe and having build() copy it and add
 * the matching circle. The three create methods differ in radius, strike and penetration flag, and
 * each sets all of these, since working still holds the values of the explosion before. The
 * grenade level is read once in the constructor and affects only the stun blast.
 */
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"

#include <optional>
#include <stdexcept>

#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

using platform::geom::Point;
using util::BattleConstant;
using util::SeKind;

// The level is read through the member, as the parameter has been moved from by then;
// villageStatus must therefore stay declared before playerGrenadeLevel.
ExplosionFactory::ExplosionFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_)
    : villageStatus(std::move(villageStatus_)), playerGrenadeLevel(villageStatus->getPlayerGrenadeLevel()) {}

std::shared_ptr<Explosion> ExplosionFactory::createNormalExplosion(double r, const Point& centre) {
    working.displayKind = ExplosionDisplayKind::Normal;
    working.r = r;
    working.penetrationExplosion = false;
    // The sound manager takes the family's next variant in turn.
    working.setStrike({.seKind = SeKind::of(SeKind::Explosion01_03),
                       .knockBackPower = 20,
                       .lifeMax = 1,
                       .disappearCountMax = 30,
                       .canBombPoint = true,
                       .antiStick = true});
    return build(centre);
}

std::shared_ptr<Explosion> ExplosionFactory::createBulletForExplosion(const Point& centre,
                                                                      BulletForExplosionKind::Index kind) {
    // Refuses other kinds before working is changed.
    if (kind != BulletForExplosionKind::StunGrenade)
        throw std::runtime_error("ここにくるはずのないenum" + BulletForExplosionKind::of(kind).name());
    working.displayKind = ExplosionDisplayKind::Normal;
    // The level is squared, so each upgrade widens the blast more than the last: level 1 adds one
    // step to the base radius, level 2 adds four and level 3 adds nine.
    working.r = GRENADE_INCIPIENCE_HIT_R + PLAYER_GRENADE_LEVEL_HIT_R * playerGrenadeLevel * playerGrenadeLevel;
    working.penetrationExplosion = true;
    working.setStrike({.seKind = SeKind::of(SeKind::Explosion04),
                       .knockBackPower = 20,
                       .bindPower = 1200,
                       .backRevisionRate = 1,
                       .lifeMax = 1,
                       .disappearCountMax = 30,
                       .canBombPoint = true,
                       .antiStick = true});
    return build(centre);
}

// The strike names no lifeMax, unlike the other two blasts, which pass 1 and so are spent after a
// single frame of hits. The disappearCountMax of 30 matters only once a blast has entered its
// Disappear phase.
std::shared_ptr<Explosion> ExplosionFactory::createAllExplosion() {
    working.displayKind = ExplosionDisplayKind::Normal;
    working.r = 800;
    working.penetrationExplosion = true;
    // Strikes in every hit pass until the battle ends.
    working.setStrike(
        {.seKind = SeKind::of(SeKind::ExplosionWin), .disappearCountMax = 30, .canBombPoint = true, .antiStick = true});
    return build({BattleConstant::STAGE_W / 2, BattleConstant::STAGE_H / 2});
}

// Works from working.r, so the radius must be set before the call; the circle and the copied r
// then agree. Explosions already made keep their own recipe when working is filled again.
std::shared_ptr<Explosion> ExplosionFactory::build(const Point& centre) {
    auto setup = std::make_shared<ExplosionSetup>(working);
    setup->shape = AttackShape::circle(working.r);
    return std::make_shared<Explosion>(setup, centre);
}

}  // namespace sproutfall::scene::battle::attack
