// The one home of the fixed numbers that the battle, its view and the menus keep as class
// constants (the field's size and walls, the posts' positions, the factories' ranges, the HUD's
// and the lists' layout). Each is defined here with its value, so that they stand together and
// are in place before the game starts; the classes declare them as `static const`.
//
// Values that depend on the run (the build profile, the version) are set by
// Sproutfall::setStaticDefaults instead.

#include <numbers>

#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleViewShell.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/effect/EffectPart.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/FocusAttention.h"
#include "sproutfall/scene/battle/system/Combo.h"
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/credits/CreditsSceneClipweaveView.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall {

namespace {
// The numbers that others are worked out from, so that every value here is fixed before any
// code runs.
constexpr double kPlayerY = 600;
constexpr double kAggerY = 550;
constexpr platform::geom::Point kTimeCountPoint = {6, 98};
constexpr double kBumperW = 100;
constexpr double kBumperH = 300;
}  // namespace

const double util::BattleConstant::STAGE_W = 480;
const double util::BattleConstant::STAGE_H = 800;
const platform::geom::Point util::BattleConstant::PLAYER_POINT = {240, kPlayerY};
const double util::BattleConstant::TOWER_A_X = 50;
const double util::BattleConstant::TOWER_B_X = 150;
const double util::BattleConstant::TOWER_C_X = 330;
const double util::BattleConstant::TOWER_D_X = 430;
const double util::BattleConstant::WALL_L = 20;
const double util::BattleConstant::WALL_R = 460;
const double util::BattleConstant::WALL_BACK = 100;
const double util::BattleConstant::AGGER_Y = kAggerY;
const double util::BattleConstant::SIGHTER_ON_Y = kAggerY - 150;
const double util::BattleConstant::BUMPER_W = kBumperW;
const double util::BattleConstant::BUMPER_H = kBumperH;
const double util::BattleConstant::SHOT_BUTTON_R = 45;

const double scene::battle::BattleScene::PRIORITY_SUB_ENEMY_Y = kAggerY - 200;

const double scene::battle::attack::BulletFactory::VILLAGER_INCIPIENCE_RANGE = 187;
const double scene::battle::attack::BulletFactory::VILLAGER_RANGE = 63;
const int32_t scene::battle::attack::BulletFactory::VILLAGER_INCIPIENCE_POWER = 275;
const int32_t scene::battle::attack::BulletFactory::VILLAGER_POWER = 125;
const double scene::battle::attack::BulletFactory::GRENADE_INCIPIENCE_SPEED = 10;
const double scene::battle::attack::BulletFactory::PLAYER_GRENADE_LEVEL_SPEED = 3;
const double scene::battle::attack::BulletFactory::GRENADE_INCIPIENCE_RANGE = 120;
const double scene::battle::attack::BulletFactory::PLAYER_GRENADE_LEVEL_RANGE = 20;
const double scene::battle::attack::ExplosionFactory::GRENADE_INCIPIENCE_HIT_R = 100;
const double scene::battle::attack::ExplosionFactory::PLAYER_GRENADE_LEVEL_HIT_R = 8;

namespace {
constexpr double kStartAreaR = 80, kStartAreaDown = 40, kFlickLength = 20, kFlickMarginDegree = 10;
}  // namespace
const double scene::battle::attack::FlickAttack::START_AREA_R = kStartAreaR;
const double scene::battle::attack::FlickAttack::START_AREA_R2 = kStartAreaR * kStartAreaR;
const double scene::battle::attack::FlickAttack::START_AREA_DOWN = kStartAreaDown;
const double scene::battle::attack::FlickAttack::START_AREA_DOWN_RATE = kStartAreaR / kStartAreaDown;
const double scene::battle::attack::FlickAttack::FLICK_LENGTH = kFlickLength;
const double scene::battle::attack::FlickAttack::FLICK_LENGTH2 = kFlickLength * kFlickLength;
const double scene::battle::attack::FlickAttack::FLICK_ANGLE_MARGEN_DEGREE = kFlickMarginDegree;
const double scene::battle::attack::FlickAttack::FLICK_ANGLE_MARGEN_MIN =
    (-180 + kFlickMarginDegree) * std::numbers::pi / 180;
const double scene::battle::attack::FlickAttack::FLICK_ANGLE_MARGEN_MAX = -kFlickMarginDegree * std::numbers::pi / 180;
const double scene::battle::attack::FlickAttack::MOUSE_UP_MIN_Y = -10;
const platform::geom::Point scene::battle::system::Combo::NUMBER_EFFECT_DISPLACE = {0, -36};
const platform::geom::Point scene::battle::system::TimeCountClipweaveView::POINT = kTimeCountPoint;
const double scene::battle::system::TimeCountClipweaveView::TIME_DISPLAY_X = 70 + kTimeCountPoint.x;
const double scene::battle::tower::Tower::VILLAGER_INCIPIENCE_RANGE = 175;
const double scene::battle::tower::Tower::VILLAGER_RANGE = 25;
// The credits picture is 600 wide: 60 beyond each side of the stage.
const double scene::credits::CreditsSceneClipweaveView::IMAGE_X = -60;
const double scene::credits::CreditsSceneClipweaveView::IMAGE_Y = 0;
const double scene::battle::enemy::Enemy::SCALE_TO_R_RATE = 50;
const double scene::battle::enemy::Enemy::MIN_SPEED_RATE = 0.1;
const double scene::battle::enemy::Enemy::FRICTION = 0.7;
const double scene::battle::enemy::Enemy::NURURI_SLOW_DOWN = 0.8;
const double scene::battle::enemy::Enemy::STATE_DAMAGE_UNLOCK_SPEED_RATE = 0.5;
const double scene::battle::enemy::Enemy::ENDLESS_STAGE_HUNT_SPEED_RATE = 0.0003;
const double scene::battle::enemy::Enemy::BUMPER_Y = kPlayerY - kBumperH;
const double scene::battle::enemy::Enemy::BUMPER_SLOPE = kBumperW / kBumperH;
const double scene::battle::enemy::EnemyTomato::RANDOM_ANGLE_ROTATION = 20 * std::numbers::pi / 180;
const double scene::battle::enemy::EnemyTomato::SLOW_DOWN = 0.2;

// The battle's HUD: the pause button, the shot button's ellipse around the player, and the boss
// gauge's place, scale and bar.
const platform::geom::Point scene::battle::BattleViewShell::PAUSE_BUTTON_POINT = {424, 92};
const double scene::battle::ui::ShotButton::SHOT_BUTTON_DISTANCE = 160;
const double scene::battle::ui::ShotButton::DISTANCE_Y_RATE = 0.8;
const double scene::battle::ui::BossGauge::All_SCALE = 0.75;
const platform::geom::Point scene::battle::ui::BossGauge::FRAME_DISPLAY_POINT = {240, 112};
const platform::geom::Point scene::battle::ui::BossGauge::BAR_DISPLAY_POINT = {-227, -10};
const double scene::battle::ui::BossGauge::BAR_DISPLAY_SCALE = 5;
// What a death or a blast at the wall leaves on the field: the wall's debris and the stains.
const double scene::battle::effect::EffectPart::EFFECT_PART_GRAVITY = 0.3;
const double scene::battle::effect::EnemyBlood::SIZE_RATE = 1.5;
// The walkers of the later stages.
const double scene::battle::enemy::EnemyOnion::SLOW_DOWN = 0.2;
const double scene::battle::enemy::EnemyPumpkin::RANDOM_ANGLE_ROTATION = 20 * std::numbers::pi / 180;
const double scene::battle::enemy::EnemyBean::RANDOM_ANGLE_ROTATION = 40 * std::numbers::pi / 180;
const double scene::battle::enemy::EnemyMiniBean::JUMP_SPEED = -6;
const double scene::battle::enemy::EnemyMiniBean::NORMAL_GRAVITY = 1;
const double scene::battle::enemy::EnemyMiniBean::GRAVITY_BOUND = 4;
const double scene::battle::enemy::EnemyGuardHopper::RANDOM_ANGLE_ROTATION = 15 * std::numbers::pi / 180;
const double scene::battle::enemy::EnemyGuardHopper::JUMP_SPEED = -8;
const double scene::battle::enemy::EnemyGuardHopper::JUMP_GRAVITY = 0.5;
const double scene::battle::enemy::EnemyGuardHopper::NORMAL_GRAVITY = 1.5;
const double scene::battle::enemy::EnemyGuardHopper::GRAVITY_BOUND = 4;
// The bamboo block, the boss and the tutorial scarecrow.
const double scene::battle::enemy::EnemyBlock::SCALE_TO_R_RATE = 50;
const double scene::battle::enemy::Boss::SCALE_TO_R_RATE = 50;
const double scene::battle::enemy::Boss::FRICTION = 0.7;
const double scene::battle::enemy::BossRomanesca::MAX_ACCESS_Y = 350;
const double scene::battle::enemy::BossRomanesca::RANDOM_ANGLE_ROTATION = 90 * std::numbers::pi / 180;
const double scene::battle::enemy::TutorialEnemy::SCALE_TO_R_RATE = 50;
// The tutorial's first step ends once the aim is this narrow.
const double scene::battle::stage::_TutorialProcess::FocusAttention::TUTORIAL_AIMING_ANGLE = 0.01;

}  // namespace sproutfall
