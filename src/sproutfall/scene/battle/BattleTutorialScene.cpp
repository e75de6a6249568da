#include "sproutfall/scene/battle/BattleTutorialScene.h"

#include <stdexcept>

#include "lattix/core/GearDiffuseTool.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/enemy/HitArea.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/gameResult/TutorialEndScene.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using attack::Bullet;
using effect::EffectObject;
using enemy::TutorialEnemy;
using platform::geom::Point;
using stage::TutorialProcessKind;
using stageSelect::SelectStage;
using util::BattleConstant;
using util::SeKind;

namespace {
constexpr const char* STAGE_SELECT_SCENE = "sproutfall.scene.stageSelect.StageSelectScene";
}  // namespace

BattleTutorialScene::BattleTutorialScene() : BattleSceneParent(SelectStage::of(SelectStage::StageTutorial)) {}

void BattleTutorialScene::diffusible(lattix::core::GearDiffuseTool& tool) {
    tool.diffuse<BattleSceneParent>(sharedAs<BattleSceneParent>());
    auto view = changeViewScene(context::ViewSceneKind::battleTutorialScene(feedbackContainer->getLogicClipVo()));
    viewSceneOrder = std::dynamic_pointer_cast<BattleSceneViewOrder>(view);
    if (!viewSceneOrder) throw std::runtime_error("バトルのビューシーンではありません: " + toString());
    tool.diffuse<BattleSceneViewOrder>(viewSceneOrder);
}

void BattleTutorialScene::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    gear.releaseTask([this] { mersenne = nullptr; });

    // The back key is taken here so that the platform never quits on it. The pause itself is the
    // tutorial view's: it raises the recorded Pause through Hook for the same press, so that a
    // replay pauses where the run did.
    backKeyAction = std::make_shared<device::BackKeyAction>();
    auto backKey = backKeyAction;
    gear.disposeTask([backKey] { backKey->dispose(); }, LATTIX_POS);

    tutorialProcess = std::make_shared<stage::TutorialProcess>();
    gear.addChild(tutorialProcess, LATTIX_POS);
    tutorialProcess->startAiState();

    mouseClick = false;
    firstMouseClickPoint = false;
    mousePoint = {0, 0};

    gameOver = std::make_shared<system::GameOverClass>();
    gear.addChild(gameOver, LATTIX_POS);

    const auto villageStatus = globalStatus->saveData->villageStatus;
    lineOfFire = std::make_shared<attack::LineOfFire>(villageStatus, tutorialFlag);
    gear.addChild(lineOfFire, LATTIX_POS);
    viewSceneOrder->addLineOfFire(lineOfFire, lineOfFire);

    shotButton = std::make_shared<ui::ShotButton>();
    gear.addChild(shotButton, LATTIX_POS);
    viewSceneOrder->addShotButton(shotButton, shotButton);

    player = std::make_shared<effect::Player>();
    gear.addChild(player, LATTIX_POS);
    player->setViewOrder(viewSceneOrder->addPlayer(player, player));

    effectList = context::LoopVector<EffectObject>(EFFECT_MAX_NUM);
    effectKeepList.clear();
    tutorialEffectList = context::LoopVector<EffectObject>(TUTORIAL_EFFECT_MAX_NUM);
    tapEffectList = context::LoopVector<EffectObject>(TAP_EFFECT_MAX_NUM);
    bulletList = context::LoopVector<Bullet>(BULLET_MAX_NUM);
    bulletFactory = std::make_shared<attack::BulletFactory>(villageStatus, tutorialFlag);
    tutorialEnemyList = context::LoopVector<TutorialEnemy>(TUTORIAL_ENEMY_MAX_NUM);
}

void BattleTutorialScene::update() {
    if (!isPlaying) return;
    // The process may end the battle or make scarecrows; it is held for the frame.
    auto process = tutorialProcess;
    process->update();
    lineOfFire->update(mousePoint, mouseClick, gameOver->gameOverKind, firstMouseClickPoint);
    shotButton->update(mousePoint, mouseClick, firstMouseClickPoint);
    player->update(mouseClick, lineOfFire->angle, lineOfFire->playerBulletReloadState, firstMouseClickPoint);
    bulletList.loop([](const std::shared_ptr<Bullet>& bullet) { bullet->move(); });
    tutorialEnemyList.loop([](const std::shared_ptr<TutorialEnemy>& enemy) { enemy->update(); });
    effectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });
    tutorialEffectList.loop([](const std::shared_ptr<EffectObject>& marker) { marker->update(); });
    tapEffectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });

    attackAreaLoop([this](const std::shared_ptr<attack::AttackArea>& area) { hitPass(area); });

    lists.createKeptEffects();
    lists.endShots(bulletList);
    attackAreaLoop([](const std::shared_ptr<attack::AttackArea>& area) { area->lifeCountDecrement(); });
    tutorialEnemyList.loop([this](const std::shared_ptr<TutorialEnemy>& enemy) {
        if (enemy->state == enemy::TutorialEnemyStateKind::Remove) removeTutorialEnemy(enemy);
    });
    // Markers stay until a step or a scarecrow takes them away, whatever their flag says.
    lists.removeFallen(effectList);
    lists.removeFallen(tapEffectList);
    soundManager->reset();
    if (process->tutorialEnd) changeStageSelectScene();
}

void BattleTutorialScene::hitPass(const std::shared_ptr<attack::AttackArea>& area) {
    // No penetration budget, no order and no knock-back: every standing scarecrow the shot touches
    // is hit.
    tutorialEnemyList.loop([&area](const std::shared_ptr<TutorialEnemy>& enemy) {
        if (!enemy->isHitValid(area)) return;
        if (!area->hitTest(enemy::HitArea(Point{enemy->getHitAreaPoint()}, enemy->hitR))) return;
        enemy->calcDamage(area);
        enemy->getHitEffectData(*area);
    });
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
    mouseClick = true;
    if (point.y >= BattleConstant::PLAYER_POINT.y - BattleConstant::SHOT_BUTTON_R) firstMouseClickPoint = true;
    mousePoint = point;
    createTapEffectObject(std::make_shared<effect::TapEffect>(Point{point.x, point.y}));
    soundManager->seRequest(SeKind::of(SeKind::Rifle02));
}

void BattleTutorialScene::inputMouseDrag(const Point& point) {
    if (!isPlaying) return;
    mousePoint = point;
}

void BattleTutorialScene::inputMouseUp() {
    if (!isPlaying) return;
    mouseClick = false;
    firstMouseClickPoint = false;
    // Any release ends this step, before and whether or not it fires.
    if (tutorialProcess->kind == TutorialProcessKind::ShotRifle) tutorialProcess->agendumMove();
    if (!lineOfFire->visibleState || gameOver->isGameEnd()) return;
    const double r = mersenne->nextReal();
    const double angle = lineOfFire->angle + lineOfFire->aimingAngle * (2 * r - 1);
    createBullet(bulletFactory->createPlayerBullet(angle));
    lineOfFire->reloadStart();
}

void BattleTutorialScene::battlePause() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    soundManager->reset();
    isPlaying = false;
    viewSceneOrder->changePauseWindowVisible(true);
}

void BattleTutorialScene::battleResume() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    isPlaying = true;
    viewSceneOrder->changePauseWindowVisible(false);
}

void BattleTutorialScene::battleQuitGame() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
}

void BattleTutorialScene::changeStageSelectScene() {
    auto order = std::dynamic_pointer_cast<gameResult::TutorialEndViewOrder>(viewSceneOrder);
    if (!order) throw std::runtime_error("バトルのビューが結果画面を表示できません");
    logic->changeState(std::make_shared<gameResult::TutorialEndScene>(order), LATTIX_POS);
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
    gear.addChild(enemy, LATTIX_POS);
    viewSceneOrder->addTutorialEnemy(enemy, enemy);
    // No room test: the steps make three in all, at most two alive at a time.
    tutorialEnemyList.set(enemy);
    tutorialProcess->screenTutorialEnemyIncrease();
    return enemy;
}

void BattleTutorialScene::removeTutorialEnemy(const std::shared_ptr<TutorialEnemy>& enemy) {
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
