// The one home of the fixed numbers that the battle, its view and the menus keep as class
// constants (the field's size and walls, the posts' positions, the factories' ranges, the HUD's
// and the lists' layout). Each is defined here with its value, so that they stand together and
// are in place before the game starts; the classes declare them as `static const`.
//
// Values that depend on the run (the build profile, the version) are set by
// Sproutfall::setStaticDefaults instead.

#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall {

namespace {
// The numbers that others are worked out from, so that every value here is fixed before any
// code runs.
constexpr double kPlayerY = 600;
constexpr double kAggerY = 550;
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
const double util::BattleConstant::BUMPER_W = 100;
const double util::BattleConstant::BUMPER_H = 300;
const double util::BattleConstant::SHOT_BUTTON_R = 45;

const double scene::battle::BattleScene::PRIORITY_SUB_ENEMY_Y = kAggerY - 200;

// The battle's HUD: the pause button, the shot button's ellipse around the player, and the boss
// gauge's place, scale and bar.
const platform::geom::Point scene::battle::BattleSceneClipweaveView::PAUSE_BUTTON_POINT = {424, 92};
const double scene::battle::ui::ShotButton::SHOT_BUTTON_DISTANCE = 160;
const double scene::battle::ui::ShotButton::DISTANCE_Y_RATE = 0.8;
const double scene::battle::ui::BossGauge::All_SCALE = 0.75;
const platform::geom::Point scene::battle::ui::BossGauge::FRAME_DISPLAY_POINT = {240, 112};
const platform::geom::Point scene::battle::ui::BossGauge::BAR_DISPLAY_POINT = {-227, -10};
const double scene::battle::ui::BossGauge::BAR_DISPLAY_SCALE = 5;

}  // namespace sproutfall
