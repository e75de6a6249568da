/*
 * Plays the tutorial battle's logic frame by frame. run() builds the tutorial process, the bullet
 * factory and the lists, and has to come before any update or touch, since both use these objects
 * unchecked. A release of the touch asks the rifle for a shot; each update then moves the shots,
 * tests them against the scarecrows and clears out what has ended. The process leads the sequence:
 * it is updated first, hears of every scarecrow that comes or goes, and its end flag hands the
 * scene over to the tutorial end. The flag isPlaying stops both updates and touches during a
 * pause.
 */
#include "sproutfall/scene/battle/BattleTutorialScene.h"

#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/enemy/HitArea.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/gameResult/TutorialEndScene.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using attack::Bullet;
using effect::EffectObject;
using enemy::TutorialEnemy;
using platform::geom::Point;
using stage::TutorialProcessKind;
using stageSelect::SelectStage;

BattleTutorialScene::BattleTutorialScene() : BattleSceneParent(SelectStage::of(SelectStage::StageTutorial)) {}

void BattleTutorialScene::diffusible(lattix::core::GearDiffuseTool& tool) {
    publishWithView(tool, context::ViewSceneKind::battleTutorialScene(feedbackContainer->getLogicClipVo()));
}

void BattleTutorialScene::run() {
    takeGeneratorAndBackKey(mersenne);

    // The process is attached to the gear tree before its state machine starts, so its first state
    // already runs as a child of this scene.
    tutorialProcess = std::make_shared<stage::TutorialProcess>();
    gear.addChild(tutorialProcess, LATTIX_POS);
    tutorialProcess->startAiState();

    mouseClick = false;
    firstMouseClickPoint = false;
    mousePoint = {0, 0};

    gameOver = std::make_shared<system::GameOverClass>();
    gear.addChild(gameOver, LATTIX_POS);

    rifle.addControls();

    // Each list is replaced by a new one with a fixed number of slots, so an object stored before
    // this point would no longer be updated or removed.
    effectList = context::LoopVector<EffectObject>(EFFECT_MAX_NUM);
    effectKeepList.clear();
    tutorialEffectList = context::LoopVector<EffectObject>(TUTORIAL_EFFECT_MAX_NUM);
    tapEffectList = context::LoopVector<EffectObject>(TAP_EFFECT_MAX_NUM);
    bulletList = context::LoopVector<Bullet>(BULLET_MAX_NUM);
    bulletFactory = std::make_shared<attack::BulletFactory>(globalStatus->saveData->villageStatus, tutorialFlag);
    tutorialEnemyList = context::LoopVector<TutorialEnemy>(TUTORIAL_ENEMY_MAX_NUM);
}

void BattleTutorialScene::update() {
    // A pause freezes the whole frame, the tutorial process included, so no step can time out
    // behind the pause window.
    if (!isPlaying) return;
    // The process may end the battle or make scarecrows; it is held for the frame.
    auto process = tutorialProcess;
    process->update();
    rifle.updateControls();
    // Shots and scarecrows both move before the hit pass, which therefore compares their positions
    // of the same frame.
    bulletList.loop([](const std::shared_ptr<Bullet>& bullet) { bullet->move(); });
    tutorialEnemyList.loop([](const std::shared_ptr<TutorialEnemy>& enemy) { enemy->update(); });
    effectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });
    tutorialEffectList.loop([](const std::shared_ptr<EffectObject>& marker) { marker->update(); });
    tapEffectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });

    attackAreaLoop([this](const std::shared_ptr<attack::AttackArea>& area) { hitPass(area); });

    lists.createKeptEffects();
    lists.endShots(bulletList);
    // Lifetimes are lowered only after the hit pass and endShots, so both still work with the
    // count from before this frame's decrement.
    attackAreaLoop([](const std::shared_ptr<attack::AttackArea>& area) { area->lifeCountDecrement(); });
    tutorialEnemyList.loop([this](const std::shared_ptr<TutorialEnemy>& enemy) {
        // This comes after the hit pass, so a scarecrow that reaches Remove anywhere earlier in
        // this update leaves in the same frame.
        if (enemy->state == enemy::TutorialEnemyStateKind::Remove) removeTutorialEnemy(enemy);
    });
    // Markers stay until a step or a scarecrow takes them away, whatever their flag says.
    lists.removeFallen(effectList);
    lists.removeFallen(tapEffectList);
    soundManager->reset();
    // Checked last and on the held process, so every pass of the final frame is complete before
    // the scene changes.
    if (process->tutorialEnd) changeStageSelectScene();
}

void BattleTutorialScene::hitPass(const std::shared_ptr<attack::AttackArea>& area) {
    // No penetration budget, no order and no knock-back: every standing scarecrow the shot touches
    // is hit.
    tutorialEnemyList.loop([&area](const std::shared_ptr<TutorialEnemy>& enemy) {
        // The state check comes before the geometry, and both must pass before any damage. The
        // loop goes on after a hit, so one shot can damage two scarecrows standing close together.
        if (!enemy->isHitValid(area)) return;
        if (!area->hitTest(enemy::HitArea(Point{enemy->getHitAreaPoint()}, enemy->hitR))) return;
        enemy->calcDamage(area);
        enemy->getHitEffectData(*area);
    });
    // Runs once per shot and frame, after all scarecrows were tested and whether or not one was
    // hit.
    lists.drawRifleLine(*area);
}

void BattleTutorialScene::attackAreaLoop(
    const std::function<void(const std::shared_ptr<attack::AttackArea>&)>& action) {
    bulletList.loop([&action](const std::shared_ptr<Bullet>& bullet) { action(bullet->getAttackArea()); });
}

// ---- Touches and the pause -----------------------------------------------------------------------

void BattleTutorialScene::inputMouseDown(const Point& point) {
    if (!isPlaying) return;
    // The wait before the first step takes no press at all.
    if (tutorialProcess->kind == TutorialProcessKind::No) return;
    rifle.press(point);
}

void BattleTutorialScene::inputMouseDrag(const Point& point) {
    if (!isPlaying) return;
    // Only the position is stored; a drag by itself neither fires nor moves the tutorial on.
    mousePoint = point;
}

void BattleTutorialScene::inputMouseUp() {
    if (!isPlaying) return;
    // The rifle is released before the step moves on and before the game-over check, so the press
    // ends even when no shot follows. At a finished game in the ShotRifle step, for example, the
    // release still counts and the step still advances, but nothing is fired.
    rifle.release();
    // Any release ends this step, before and whether or not it fires.
    if (tutorialProcess->kind == TutorialProcessKind::ShotRifle) tutorialProcess->agendumMove();
    if (gameOver->isGameEnd()) return;
    // The rifle supplies the angle and decides whether the callback is used; the factory turns
    // that angle into the bullet.
    rifle.shoot([this](double angle) { return bulletFactory->createPlayerBullet(angle); });
}

void BattleTutorialScene::battlePause() { pause.open(); }

void BattleTutorialScene::battleResume() { pause.close(); }

void BattleTutorialScene::battleQuitGame() { pause.quit(); }

void BattleTutorialScene::changeStageSelectScene() {
    // The state that follows is the tutorial end scene, not the stage select itself. It receives
    // this scene's view as a TutorialEndViewOrder, so the field stays in place behind the overlay.
    logic->changeState(
        std::make_shared<gameResult::TutorialEndScene>(viewForResult<gameResult::TutorialEndViewOrder>()), LATTIX_POS);
}

// ---- Creation and removal ------------------------------------------------------------------------

void BattleTutorialScene::createTutorialEffectObject(const std::shared_ptr<EffectObject>& marker) {
    lists.add(tutorialEffectList, marker);
}

void BattleTutorialScene::createTapEffectObject(const std::shared_ptr<EffectObject>& effect) {
    lists.add(tapEffectList, effect);
}

void BattleTutorialScene::createEffectObject(const std::shared_ptr<EffectObject>& effect) {
    lists.add(effectList, effect);
}

void BattleTutorialScene::createBullet(const std::shared_ptr<Bullet>& bullet) { lists.add(bulletList, bullet); }

std::shared_ptr<TutorialEnemy> BattleTutorialScene::createEnemyTutorial(const Point& point, bool withHint) {
    auto enemy = std::make_shared<TutorialEnemy>(point, withHint);
    // The scarecrow joins the gear tree before the view is told of it. The same object then serves
    // as the peek and as the entity, and that peek is the key its removal needs.
    gear.addChild(enemy, LATTIX_POS);
    viewSceneOrder->addTutorialEnemy(enemy, enemy);
    // No room test: the steps make three in all, at most two alive at a time.
    tutorialEnemyList.set(enemy);
    // Paired with the decrease in removeTutorialEnemy: the process keeps the number on screen
    // through these two calls.
    tutorialProcess->screenTutorialEnemyIncrease();
    return enemy;
}

void BattleTutorialScene::removeTutorialEnemy(const std::shared_ptr<TutorialEnemy>& enemy) {
    // Must be called once per scarecrow, because every call lowers the process's count, even for
    // one that has already left the list.
    viewSceneOrder->removeTutorialEnemy(enemy);
    lists.remove(tutorialEnemyList, enemy);
    tutorialProcess->screenTutorialEnemyDecrease();
}

void BattleTutorialScene::removeTutorialEffectObject(const std::shared_ptr<EffectObject>& marker) {
    lists.remove(tutorialEffectList, marker);
}

void BattleTutorialScene::removeTapEffectObject(const std::shared_ptr<EffectObject>& effect) {
    lists.remove(tapEffectList, effect);
}

void BattleTutorialScene::removeEffectObject(const std::shared_ptr<EffectObject>& effect) {
    lists.remove(effectList, effect);
}

void BattleTutorialScene::removeBullet(const std::shared_ptr<Bullet>& bullet) { lists.remove(bulletList, bullet); }

}  // namespace sproutfall::scene::battle
