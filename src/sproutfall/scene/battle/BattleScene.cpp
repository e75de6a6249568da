// The battle scene's set-up and the order of one frame, with the end countdown, the screen shake
// and the low-quality fallback.
#include "sproutfall/scene/battle/BattleScene.h"

#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyNururi.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/stage/EnemyCreate.h"
#include "sproutfall/scene/battle/system/Combo.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/battle/system/TimeCount.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/gameResult/EndlessGameEndScene.h"
#include "sproutfall/scene/gameResult/GameClearScene.h"
#include "sproutfall/scene/gameResult/GameOverScene.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using attack::Bullet;
using attack::Explosion;
using effect::EffectObject;
using enemy::EnemyBlockStateKind;
using enemy::EnemyStateKind;
using stageSelect::SelectStage;
using system::GameOverKind;
using util::SeKind;

BattleScene::BattleScene(const lattix::util::EnumValue& selectStage_) : BattleSceneParent(selectStage_) {}

void BattleScene::diffusible(lattix::core::GearDiffuseTool& tool) {
    publishWithView(tool, context::ViewSceneKind::battleScene(feedbackContainer->getLogicClipVo()));
}

// Makes what update() relies on. The systems, controls and factories are used there without a null
// check, so each has to exist before the first frame; only the tower slots may stay empty.
void BattleScene::run() {
    takeGeneratorAndBackKey(mersenne);

    mouseClick = false;
    firstMouseClickPoint = false;
    mousePoint = {0, 0};

    challengeListPeek = globalStatus->saveData->challengeList;

    gameOver = std::make_shared<system::GameOverClass>();
    gear.addChild(gameOver, LATTIX_POS);
    combo = std::make_shared<system::Combo>();
    gear.addChild(combo, LATTIX_POS);
    gameScore = std::make_shared<system::GameScore>();
    gear.addChild(gameScore, LATTIX_POS);
    timeCount = std::make_shared<system::TimeCount>();
    gear.addChild(timeCount, LATTIX_POS);

    const bool endless = mission::SelectStageUtil::isEndless(selectStage);
    timeCount->setViewOrder(viewSceneOrder->addTimeCount(
        timeCount, endless ? system::TimeCountViewPattern::Kill : system::TimeCountViewPattern::Time));

    // The mode flag starts false even on an endless stage, so the set-up asks the local endless
    // instead.
    bossMode = false;
    exMode = false;
    endlessMode = false;
    allExplosion = false;

    // The three boss stages start their music when the start animation ends.
    const SelectStage::Index stage = SelectStage::indexOf(selectStage);
    if (endless) {
        soundManager->bgmRequest(SeKind::of(SeKind::BgmBoss));
    } else if (stage != SelectStage::Stage10Scene && stage != SelectStage::Stage20Scene &&
               stage != SelectStage::ExStage5Scene) {
        soundManager->bgmRequest(SeKind::of(SeKind::BgmBattle));
    }

    screenShakesReat = 0;

    // While this flag is up, update() returns right after the animation's step, so nothing spawns,
    // moves or shoots yet.
    startAnimeScene = true;
    startAnime = std::make_shared<effect::BattleStartAnime>();
    gear.addChild(startAnime, LATTIX_POS);
    viewSceneOrder->addStartAnime(startAnime);

    rifle.addControls();

    bossGauge = std::make_shared<ui::BossGauge>();
    gear.addChild(bossGauge, LATTIX_POS);
    viewSceneOrder->addBossGauge(bossGauge, bossGauge);

    const auto villageStatus = globalStatus->saveData->villageStatus;
    // Made whether or not the grenade is enabled: the flag is handed in, and update() can call the
    // object without asking.
    flickAttack = std::make_shared<attack::FlickAttack>(villageStatus->getPlayerGrenadeEnabled());
    gear.addChild(flickAttack, LATTIX_POS);
    flickAttack->setViewOrder(viewSceneOrder->addFlickAttack(flickAttack, flickAttack));

    const std::vector<bool>& placed = villageStatus->getVillagerPlaced();
    // The saved list may be shorter than the four slots, and a slot beyond its end counts as
    // unplaced. With placed = {true, false}, slot 0 gets a post and slots 1 to 3 become null,
    // which the loops over towerList skip.
    for (size_t slot = 0; slot < towerList.size(); ++slot) {
        towerList[slot] =
            slot < placed.size() && placed[slot]
                ? std::make_shared<tower::Tower>(tower::TowerKind::LightBowgun, int32_t(slot), villageStatus)
                : nullptr;
    }
    for (const auto& post : towerList) {
        if (post) addTowerView(post);
    }

    effectList = context::LoopVector<EffectObject>(EFFECT_MAX_NUM);
    effectKeepList.clear();
    comboEffectList = context::LoopVecterTurn<EffectObject>(COMBO_EFFECT_MAX_NUM);
    sighterEffectList = context::LoopVector<effect::SighterEffect>(SIGHTER_EFFECT_MAX_NUM);
    tapEffectList = context::LoopVector<EffectObject>(TAP_EFFECT_MAX_NUM);
    bulletList = context::LoopVector<Bullet>(BULLET_MAX_NUM);
    bulletFactory = std::make_shared<attack::BulletFactory>(villageStatus, tutorialFlag);
    explosionList = context::LoopVector<Explosion>(EXPLOSION_MAX_NUM);
    explosionFactory = std::make_shared<attack::ExplosionFactory>(villageStatus);
    enemyList = context::LoopVector<enemy::Enemy>(ENEMY_MAX_NUM);
    screenEnemy = 0;
    // Sized like enemyList because frameMoves() hands it that list's slot numbers; the two
    // capacities have to change together.
    enemyNururi = std::make_shared<enemy::EnemyNururi>(ENEMY_MAX_NUM);
    enemyCreate = std::make_shared<stage::EnemyCreate>(selectStage);
    gear.addChild(enemyCreate, LATTIX_POS);
    subEnemyList = context::LoopVector<enemy::SubEnemy>(SUB_ENEMY_MAX_NUM);
    enemyBlockList = context::LoopVector<enemy::EnemyBlock>(ENEMY_BLOCK_MAX_NUM);
    bossList = context::LoopVector<enemy::Boss>(BOSS_MAX_NUM);
    enemyPartList = context::LoopVector<effect::EnemyPart>(ENEMY_PART_MAX_NUM);
    enemyBloodList = context::LoopVector<effect::EnemyBlood>(ENEMY_BLOOD_MAX_NUM);
    // Room for an attack that touches every target at once, so that the attack pass never grows them.
    hitBlockList.reserve(ENEMY_BLOCK_MAX_NUM);
    // Shots and bombs share the one sub-enemy list, so each of these two takes its full 300 in
    // case all of them are of one sort.
    hitShotList.reserve(SUB_ENEMY_MAX_NUM);
    hitBombList.reserve(SUB_ENEMY_MAX_NUM);
    hitEnemyList.reserve(ENEMY_MAX_NUM);
    hitBossList.reserve(BOSS_MAX_NUM);
    // Holds blocks, enemies and bosses together: 100 + 1000 + 5 = 1105 places.
    hitBodyList.reserve(ENEMY_BLOCK_MAX_NUM + ENEMY_MAX_NUM + BOSS_MAX_NUM);
    blockCircles = TargetCircles(ENEMY_BLOCK_MAX_NUM);
    subEnemyCircles = TargetCircles(SUB_ENEMY_MAX_NUM);
    enemyCircles = TargetCircles(ENEMY_MAX_NUM);
    bossCircles = TargetCircles(BOSS_MAX_NUM);

    challengeListUpdateCount = CHALLENGE_LIST_UPDATE_COUNT_MAX;
    endlessStageNowHunt = 0;
    endlessStageNowScore = 0;
}

// One frame. The early returns come first: the pause, the finished end countdown, then the two
// animations. Past them the order of the steps matters: everything moves before the attack pass,
// so that attacks meet the targets where they stand in this frame, and the deaths follow the
// attacks that cause them.
void BattleScene::update() {
    if (!isPlaying) {
        // The view forgets its clock reading while paused; a report that slipped in is dropped too.
        lowQualityRequest = false;
        return;
    }

    // The countdown is stepped only once an end has been requested. Until it has run out, the
    // frame goes on as usual, so the battle stays in motion behind it. A pause holds it too, since
    // that return comes earlier.
    if (gameOver->isGameEnd() && gameOver->update()) {
        changeResultScene();
        return;
    }

    // Stands before the animations' returns, so that a report is also acted on while one of them
    // runs. The request is cleared here, while lowQuality stays set.
    if (lowQualityRequest) {
        lowQualityRequest = false;
        lowQuality = true;
        viewSceneOrder->switchLowQuality();
    }

    if (startAnimeScene) {
        // The local copy keeps the animation alive through its own update(), even if the scene
        // lets go of its pointer meanwhile. The cut-in below is held the same way.
        auto anime = startAnime;
        anime->update(mouseClick);
        // Both animation branches return before the full frame's reset, so each makes its own.
        soundManager->reset();
        return;
    }
    if (cutinAnimeScene) {
        auto cutin = cutinAnime;
        cutin->update();
        soundManager->reset();
        return;
    }

    rifle.updateControls();
    flickAttack->update();
    bossGauge->update();

    for (const auto& post : towerList) {
        if (post) post->update();
    }
    // A second pass, so that every post has taken its step for this frame before the first one
    // aims or fires.
    for (const auto& post : towerList) {
        if (post) checkTowerR(post);
    }

    // A false result drops the rest of the frame, including the sound reset, the score and the
    // time count.
    if (!frameSpawn()) return;
    frameMoves();
    frameSpawnRequests();
    frameEffects();
    frameAttackPass();
    frameDeaths();
    lists.createKeptEffects();
    combo->comboTimeUpdate();
    frameAttackEnds();
    frameLifeCounts();
    frameRemovals();
    soundManager->reset();
    calcScreenShakes();
    frameChallenges();
    gameScore->update();
    timeCount->update();
    // The state may hold for many frames; callGameOver() ignores the repeats. It also means that a
    // defeat requested earlier in the frame stands against a clear found here.
    if (enemyCreate->stageStateKind == stage::StageStateKind::KillOff) callGameOver(GameOverKind::GameClear);
}

// The clear is tested before the endless mode, so a cleared battle goes to the clear scene in
// either mode, and the endless result is only for an endless battle that ended otherwise.
void BattleScene::changeResultScene() {
    std::shared_ptr<context::LogicScene> next;
    if (gameOver->gameOverKind == GameOverKind::GameClear) {
        next = std::make_shared<gameResult::GameClearScene>(
            viewForResult<gameResult::GameClearViewOrder>(), gameScore->playCount, gameScore->stageScore,
            gameScore->bonusScore, gameScore->playCountNorm, selectStage, endlessStageNowHunt);
    } else if (endlessMode) {
        next = std::make_shared<gameResult::EndlessGameEndScene>(
            selectStage, viewForResult<gameResult::EndlessGameEndViewOrder>(), endlessStageNowScore,
            endlessStageNowHunt, gameScore->bonusScore);
    } else {
        next = std::make_shared<gameResult::GameOverScene>(
            viewForResult<gameResult::GameOverViewOrder>(), gameScore->playCount, gameScore->stageScore,
            gameScore->playScore, gameScore->bonusScore, gameScore->playCountNorm, selectStage);
    }
    logic->changeState(next, LATTIX_POS);
}

void BattleScene::frameMoves() {
    bulletList.loop([](const std::shared_ptr<Bullet>& bullet) { bullet->move(); });
    explosionList.loop([](const std::shared_ptr<Explosion>& explosion) { explosion->move(); });
    // The pass is opened before the first enemy. The damage state is read before the enemy's own
    // update, so an enemy that turns to Damage during that update is passed on in the next frame.
    // passMoved() comes after it and so sees the enemy as updated.
    enemyNururi->beginPass();
    enemyList.loopSlots([this](int32_t slot, const std::shared_ptr<enemy::Enemy>& enemy) {
        if (enemy->state == EnemyStateKind::Damage) enemyNururi->passNururi(slot, *enemy, enemyList);
        enemy->update();
        enemyNururi->passMoved(slot, *enemy);
    });
    subEnemyList.loop([](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
        subEnemy->update();
        // The marker follows after its sub-enemy has moved and so sits on this frame's hit area.
        // It is used unchecked: a sub-enemy has to have its marker before it enters the list.
        subEnemy->sighterEffect->update(subEnemy->getHitAreaPoint(), subEnemy->hitR);
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        // Told before its update, so that the stop counts in the same frame.
        if (enemyCreate->thisFormationFlag()) boss->formationStop();
        boss->update();
    });
    enemyBlockList.loop([this](const std::shared_ptr<enemy::EnemyBlock>& block) {
        block->update();
        if (block->state == EnemyBlockStateKind::CorpseReady) {
            // The parts and the blood are made before checkThisCorpse(), from the values the
            // block's update left.
            createEnemyPart(block->point, block->hitPoint, block->partPoint, block->explosionR, block->partCount,
                            block->partSize, block->partWeight, block->kind);
            createEnemyBlood(block->hitR, block->point, block->partPoint, block->kind);
            block->checkThisCorpse();
        } else if (endlessMode && block->state == EnemyBlockStateKind::Normal) {
            // In endless mode a normal block is tested every frame, whatever the label flags say;
            // in the other stages only while one of the two label flags is set.
            block->checkThisRetireEndless();
        } else if ((enemyCreate->labelStartFlag || enemyCreate->bossLabelStartFlag) &&
                   block->state == EnemyBlockStateKind::Normal) {
            block->checkThisRetire();
        }
    });
}

// Runs before the attack pass and the deaths, so an effect they create takes its first step in the
// next frame. The sub-enemies' markers are not stepped here but along with their owners in
// frameMoves().
void BattleScene::frameEffects() {
    effectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });
    comboEffectList.loop([](const std::shared_ptr<EffectObject>& caption) { caption->update(); });
    tapEffectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });
    enemyPartList.loop([](const std::shared_ptr<effect::EnemyPart>& part) { part->move(); });
    enemyBloodList.loop([](const std::shared_ptr<effect::EnemyBlood>& blood) { blood->update(); });
}

// The count falls from 30 to 0 over 30 frames and the update comes in the next, so in every 31st
// full frame. Frames that update() leaves early are not counted.
void BattleScene::frameChallenges() {
    if (challengeListUpdateCount <= 0) {
        challengeListPeek->battleSceneChallengeListUpdate();
        challengeListUpdateCount = CHALLENGE_LIST_UPDATE_COUNT_MAX;
    } else {
        --challengeListUpdateCount;
    }
}

// Requests do not add up: while 10 is running, a request of 4 changes nothing and one of 12
// replaces it.
void BattleScene::screenShakesComparison(double strength) {
    if (screenShakesReat < strength) screenShakesReat = strength;
}

// Decays first and shows afterwards, so a request of 10 moves the view by 6, 3.6, 2.16 and 1.296,
// then falls to 0.7776 and ends. The cut at 1 sets an exact 0, which the first test relies on. It
// runs late in the frame, so a shake asked for by the attacks or deaths shows at once.
void BattleScene::calcScreenShakes() {
    if (screenShakesReat == 0) return;
    screenShakesReat *= 0.6;
    if (screenShakesReat < 1) {
        // The last offset sent stays in place until the next shake.
        screenShakesReat = 0;
        return;
    }
    // The draw splits the strength between the two axes, and the parts add up to it again:
    // strength 6 with r = 0.25 gives 1.5 and 4.5. The rifle draws from the same generator, so each
    // shake also shifts the numbers later shots get.
    const double r = mersenne->nextReal();
    viewSceneOrder->screenShakesView({screenShakesReat * r, screenShakesReat - screenShakesReat * r});
}

bool BattleScene::lowQualityStage() const {
    // The range test needs the five extra stages to keep consecutive indices; a stage put between
    // them would count as one.
    const SelectStage::Index stage = SelectStage::indexOf(selectStage);
    return (stage >= SelectStage::ExStage1Scene && stage <= SelectStage::ExStage5Scene) ||
           stage == SelectStage::StageEndless2;
}

void BattleScene::inputLowQuality() {
    // Only notes the request; update() makes the switch, so several reports between two frames
    // lead to one.
    if (lowQualityStage()) lowQualityRequest = true;
}

void BattleScene::callGameOver(GameOverKind::Index kind) {
    // The first end requested wins: a later clear cannot undo a defeat, nor the other way round,
    // and the stage score below is worked out once.
    if (gameOver->isGameEnd()) return;
    if (kind == GameOverKind::GameClear)
        gameOver->gameClearRequest();
    else if (kind == GameOverKind::GameOver)
        gameOver->gameOverRequest();
    else
        return;
    // Reached only for a clear or a defeat; another kind has returned above with neither a
    // countdown nor a score.
    gameScore->calcStageClearScore(kind);
}

void BattleScene::passChangeFormation(const std::shared_ptr<enemy::Boss>& boss) {
    enemyCreate->getChangeFormation(boss);
}

}  // namespace sproutfall::scene::battle
