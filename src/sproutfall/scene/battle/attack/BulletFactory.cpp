/*
 * Turns a firing request into a Bullet: a create method fills the shared working recipe, aim()
 * stores the direction in it, and build() copies it into a recipe of the bullet's own. One working
 * recipe serves arrows, rifle shots and grenades alike, so a create method has to set every flight
 * field again, or a value from the previous shot would carry over. The upgrade levels are read in
 * the constructor and stay fixed for the life of the factory.
 */
#include "sproutfall/scene/battle/attack/BulletFactory.h"

#include <cmath>
#include <stdexcept>

#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

using platform::geom::Point;
using util::BattleConstant;
using util::SeKind;

// The levels are read through the member, because the parameter has already been moved from. This
// relies on villageStatus being declared ahead of the level fields in the class.
BulletFactory::BulletFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_, bool tutorialFlag_)
    : villageStatus(std::move(villageStatus_)),
      tutorialFlag(tutorialFlag_),
      playerGrenadeLevel(villageStatus->getPlayerGrenadeLevel()),
      villagerRangeLevel(villageStatus->getVillagerRangeLevel()),
      villagerPowerLevel(villageStatus->getVillagerPowerLevel()),
      playerPenetrationLevel(tutorialFlag_ ? 1 : villageStatus->getPlayerPenetrationLevel()) {}

// Stores the angle with its cosine and sine together, so that the three cannot disagree; build()
// hands all of them to the line shape.
void BulletFactory::aim(double angle) {
    working.angle = angle;
    working.cos = std::cos(angle);
    working.sin = std::sin(angle);
}

std::shared_ptr<Bullet> BulletFactory::createTowerBullet(double angle, const Point& start,
                                                         tower::TowerKind::Index kind) {
    // Checked before working is touched, so a refused kind leaves the recipe as it was.
    if (kind != tower::TowerKind::LightBowgun)
        throw std::runtime_error("ここにくるはずのないenum" + tower::TowerKind::of(kind).name());
    working.displayKind = BulletDisplayKind::Arrow;
    aim(angle);
    working.setStrike({.seKind = SeKind::of(SeKind::Arrow01),
                       .hitSeKind = SeKind::of(SeKind::Arrow02),
                       .knockBackPower = 3,
                       .bindPower = VILLAGER_INCIPIENCE_POWER + VILLAGER_POWER * villagerPowerLevel,
                       .backRevisionRate = 0.5});
    working.range = VILLAGER_INCIPIENCE_RANGE + VILLAGER_RANGE * villagerRangeLevel;
    working.KnockBackAngleRevisionRate = 1;
    working.penetrateMax = 1;
    working.isWallHit = true;
    // A grenade built earlier leaves its blast kind in working; without this reset the arrow would
    // carry that blast too.
    working.bulletForExplosion = std::nullopt;
    return build(start, {.speed = 20, .lineLength = 20, .lineWidth = 2});
}

std::shared_ptr<Bullet> BulletFactory::createPlayerBullet(double angle) {
    working.displayKind = BulletDisplayKind::Laser;
    aim(angle);
    // Spent by the first hit pass: the shot strikes once and is gone in that frame.
    working.setStrike({.seKind = SeKind::of(SeKind::Rifle01),
                       .hitSeKind = SeKind::of(SeKind::Hit02),
                       .knockBackPower = 20,
                       .lifeMax = 0,
                       .canBombPoint = true,
                       .antiStick = true});
    working.range = BattleConstant::STAGE_H;
    working.KnockBackAngleRevisionRate = 0.8;
    working.penetrateMax = playerPenetrationLevel;
    working.isWallHit = false;
    working.bulletForExplosion = std::nullopt;
    // The launch speed is 0, so the reach comes from the line itself, which is as long as the
    // stage is high.
    return build(BattleConstant::PLAYER_POINT, {.speed = 0, .lineLength = BattleConstant::STAGE_H, .lineWidth = 2});
}

std::shared_ptr<Bullet> BulletFactory::createFlickBullet(double angle, FlickAttackKind::Index kind) {
    if (kind != FlickAttackKind::StunGrenade)
        throw std::runtime_error("ここにくるはずのないenum" + std::to_string(int(kind)));
    working.displayKind = BulletDisplayKind::StunGrenade;
    aim(angle);
    // Strike fields not named here take the defaults of AttackSetup, not the values of the last
    // shot's initializer.
    working.setStrike(
        {.seKind = SeKind::of(SeKind::Grenade01), .bindPower = 900, .backRevisionRate = 0.5, .antiStick = true});
    working.range = GRENADE_INCIPIENCE_RANGE + PLAYER_GRENADE_LEVEL_RANGE * playerGrenadeLevel;
    working.KnockBackAngleRevisionRate = 0.8;
    working.penetrateMax = 1;
    working.isWallHit = true;
    working.bulletForExplosion = BulletForExplosionKind::StunGrenade;
    // Speed and range both grow linearly with the grenade level: level 0 gives the base values,
    // level 2 adds two steps to each.
    const double speed = GRENADE_INCIPIENCE_SPEED + PLAYER_GRENADE_LEVEL_SPEED * playerGrenadeLevel;
    return build(BattleConstant::PLAYER_POINT, {.speed = speed, .lineLength = 40, .lineWidth = 20});
}

// The copy keeps bullets already made independent of working, which the next create overwrites.
// The line is put on the copy alone, and it takes its angle from working, so aim() must have run
// first.
std::shared_ptr<Bullet> BulletFactory::build(const Point& start, const Launch& launch) {
    // The head starts one line length ahead, so that the line covers the muzzle.
    working.firstOffset = launch.lineLength;
    auto setup = std::make_shared<BulletSetup>(working);
    setup->shape = AttackShape::line(std::make_shared<AttackShapeLine>(working.angle, launch.lineLength,
                                                                       launch.lineWidth, working.cos, working.sin));
    return std::make_shared<Bullet>(setup, start, launch.speed);
}

}  // namespace sproutfall::scene::battle::attack
