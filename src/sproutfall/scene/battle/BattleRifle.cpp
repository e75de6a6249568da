/*
 * Runs the player's rifle on the fields of the scene it is given, so that the battle and the
 * tutorial share one body of code. A press writes the touch state into the scene, the frame step
 * hands that state to the line of fire, the shot button and the rifleman, and the shot reads the
 * cone back from the line of fire. The controls have to be added before the first frame step or
 * shot, because both use the scene's pointers unchecked.
 */
#include "sproutfall/scene/battle/BattleRifle.h"

#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using platform::geom::Point;
using util::BattleConstant;
using util::SeKind;

template <typename Scene>
void BattleRifle<Scene>::addControls() {
    const auto villageStatus = scene.globalStatus->saveData->villageStatus;
    scene.lineOfFire = std::make_shared<attack::LineOfFire>(villageStatus, scene.tutorialFlag);
    scene.gear.addChild(scene.lineOfFire, LATTIX_POS);
    scene.viewSceneOrder->addLineOfFire(scene.lineOfFire, scene.lineOfFire);

    scene.shotButton = std::make_shared<ui::ShotButton>();
    scene.gear.addChild(scene.shotButton, LATTIX_POS);
    scene.viewSceneOrder->addShotButton(scene.shotButton, scene.shotButton);

    scene.player = std::make_shared<effect::Player>();
    scene.gear.addChild(scene.player, LATTIX_POS);
    scene.player->setViewOrder(scene.viewSceneOrder->addPlayer(scene.player, scene.player));
}

template <typename Scene>
void BattleRifle<Scene>::updateControls() {
    // The line of fire goes first because the rifleman's update below reads the angle and the
    // reload state from it.
    scene.lineOfFire->update(scene.mousePoint, scene.mouseClick, scene.gameOver->gameOverKind,
                             scene.firstMouseClickPoint);
    scene.shotButton->update(scene.mousePoint, scene.mouseClick, scene.firstMouseClickPoint);
    scene.player->update(scene.mouseClick, scene.lineOfFire->angle, scene.lineOfFire->playerBulletReloadState,
                         scene.firstMouseClickPoint);
}

template <typename Scene>
void BattleRifle<Scene>::press(const Point& point) {
    scene.mouseClick = true;
    // The aiming zone runs from one button radius above the player's point down the screen. A
    // press above it leaves the flag as it is, and only release() clears it, so a touch that began
    // outside the zone does not aim.
    if (point.y >= BattleConstant::PLAYER_POINT.y - BattleConstant::SHOT_BUTTON_R) scene.firstMouseClickPoint = true;
    scene.mousePoint = point;
    scene.createTapEffectObject(std::make_shared<effect::TapEffect>(Point{point.x, point.y}));
    scene.soundManager->seRequest(SeKind::of(SeKind::Rifle02));
}

template <typename Scene>
void BattleRifle<Scene>::release() {
    // Only the two flags fall; mousePoint keeps the last position of the touch.
    scene.mouseClick = false;
    scene.firstMouseClickPoint = false;
}

template <typename Scene>
void BattleRifle<Scene>::shoot(const std::function<std::shared_ptr<attack::Bullet>(double angle)>& makeLaser) {
    // The test stands before the draw, so a release with the cone hidden neither fires nor moves
    // the generator on.
    if (!scene.lineOfFire->visibleState) return;
    const double r = scene.mersenne->nextReal();
    // The factor 2r - 1 runs from -1 to 1, which makes aimingAngle half the cone's width: r = 0.5
    // fires along the middle, and r = 0.25 fires half of aimingAngle below it.
    const double angle = scene.lineOfFire->angle + scene.lineOfFire->aimingAngle * (2 * r - 1);
    scene.createBullet(makeLaser(angle));
    scene.lineOfFire->reloadStart();
}

// The method bodies stand in this source file and the header declares both instantiations extern,
// so a further scene type would not link without a line of its own here.
template class BattleRifle<BattleScene>;
template class BattleRifle<BattleTutorialScene>;

}  // namespace sproutfall::scene::battle
