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

BulletFactory::BulletFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_, bool tutorialFlag_)
    : villageStatus(std::move(villageStatus_)),
      tutorialFlag(tutorialFlag_),
      playerGrenadeLevel(villageStatus->getPlayerGrenadeLevel()),
      villagerRangeLevel(villageStatus->getVillagerRangeLevel()),
      villagerPowerLevel(villageStatus->getVillagerPowerLevel()),
      playerPenetrationLevel(tutorialFlag_ ? 1 : villageStatus->getPlayerPenetrationLevel()) {}

void BulletFactory::aim(double angle) {
    working.angle = angle;
    working.cos = std::cos(angle);
    working.sin = std::sin(angle);
}

std::shared_ptr<Bullet> BulletFactory::createTowerBullet(double angle, const Point& start,
                                                         tower::TowerKind::Index kind) {
    if (kind != tower::TowerKind::LightBowgun)
        throw std::runtime_error("ここにくるはずのないenum" + tower::TowerKind::of(kind).name());
    working.displayKind = BulletDisplayKind::Arrow;
    working.seKind = SeKind::of(SeKind::Arrow01);
    working.hitSeKind = SeKind::of(SeKind::Arrow02);
    aim(angle);
    speed = 20;
    lineLength = 20;
    lineWidth = 2;
    working.range = VILLAGER_INCIPIENCE_RANGE + VILLAGER_RANGE * villagerRangeLevel;
    working.knockBackPower = 3;
    working.bindPower = VILLAGER_INCIPIENCE_POWER + VILLAGER_POWER * villagerPowerLevel;
    working.KnockBackAngleRevisionRate = 1;
    working.backRevisionRate = 0.5;
    working.penetrateMax = 1;
    working.lifeMax = std::nullopt;
    working.disappearCountMax = 0;
    working.firstOffset = lineLength;
    working.canBombPoint = false;
    working.antiStick = false;
    working.isWallHit = true;
    working.bulletForExplosion = std::nullopt;
    return build(start);
}

std::shared_ptr<Bullet> BulletFactory::createPlayerBullet(double angle) {
    working.displayKind = BulletDisplayKind::Laser;
    working.seKind = SeKind::of(SeKind::Rifle01);
    working.hitSeKind = SeKind::of(SeKind::Hit02);
    aim(angle);
    speed = 0;
    lineLength = BattleConstant::STAGE_H;
    lineWidth = 2;
    working.range = BattleConstant::STAGE_H;
    working.knockBackPower = 20;
    working.bindPower = 0;
    working.KnockBackAngleRevisionRate = 0.8;
    working.backRevisionRate = 0;
    working.penetrateMax = playerPenetrationLevel;
    // Spent by the first hit pass: the shot strikes once and is gone in that frame.
    working.lifeMax = 0;
    working.disappearCountMax = 0;
    working.firstOffset = lineLength;
    working.canBombPoint = true;
    working.antiStick = true;
    working.isWallHit = false;
    working.bulletForExplosion = std::nullopt;
    return build(BattleConstant::PLAYER_POINT);
}

std::shared_ptr<Bullet> BulletFactory::createFlickBullet(double angle, FlickAttackKind::Index kind) {
    if (kind != FlickAttackKind::StunGrenade)
        throw std::runtime_error("ここにくるはずのないenum" + std::to_string(int(kind)));
    working.displayKind = BulletDisplayKind::StunGrenade;
    working.seKind = SeKind::of(SeKind::Grenade01);
    working.hitSeKind = SeKind::of(SeKind::None);
    aim(angle);
    speed = GRENADE_INCIPIENCE_SPEED + PLAYER_GRENADE_LEVEL_SPEED * playerGrenadeLevel;
    lineLength = 40;
    lineWidth = 20;
    working.range = GRENADE_INCIPIENCE_RANGE + PLAYER_GRENADE_LEVEL_RANGE * playerGrenadeLevel;
    working.knockBackPower = 0;
    working.bindPower = 900;
    working.KnockBackAngleRevisionRate = 0.8;
    working.backRevisionRate = 0.5;
    working.penetrateMax = 1;
    working.lifeMax = std::nullopt;
    working.disappearCountMax = 0;
    working.firstOffset = lineLength;
    working.canBombPoint = false;
    working.antiStick = true;
    working.isWallHit = true;
    working.bulletForExplosion = BulletForExplosionKind::StunGrenade;
    return build(BattleConstant::PLAYER_POINT);
}

std::shared_ptr<Bullet> BulletFactory::build(const Point& start) {
    auto setup = std::make_shared<BulletSetup>(working);
    setup->shape = AttackShape::line(
        std::make_shared<AttackShapeLine>(working.angle, lineLength, lineWidth, working.cos, working.sin));
    return std::make_shared<Bullet>(setup, start, speed);
}

}  // namespace sproutfall::scene::battle::attack
