#include "sproutfall/scene/battle/BattleScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "lattix/core/GearDiffuseTool.h"
#include "logging/Note.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/FlickResult.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EffectPart.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/BossShot.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"
#include "sproutfall/scene/battle/enemy/EnemyNasu.h"
#include "sproutfall/scene/battle/enemy/EnemyNururi.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/scene/battle/enemy/EnemyPaprika.h"
#include "sproutfall/scene/battle/enemy/EnemyPepper.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"
#include "sproutfall/scene/battle/enemy/EnemyShot.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/enemy/HitArea.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/stage/EnemyCreate.h"
#include "sproutfall/scene/battle/system/Combo.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/battle/system/TimeCount.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/scene/gameResult/EndlessGameEndScene.h"
#include "sproutfall/scene/gameResult/GameClearScene.h"
#include "sproutfall/scene/gameResult/GameOverScene.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/MathS.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using attack::AttackDisplayKind;
using attack::Bullet;
using attack::Explosion;
using attack::ExplosionPhase;
using challenge::date::ChallengeNumberKind2;
using effect::DirectionEffectKind;
using effect::EffectObject;
using enemy::EnemyBlockStateKind;
using enemy::EnemyBombStateKind;
using enemy::EnemyClassKind;
using enemy::EnemyCreateInstance;
using enemy::EnemyStateKind;
using platform::geom::Point;
using stageSelect::SelectStage;
using system::GameOverKind;
using util::BattleConstant;
using util::SeKind;

BattleScene::BattleScene(const lattix::util::EnumValue& selectStage_) : BattleSceneParent(selectStage_) {}

void BattleScene::diffusible(lattix::core::GearDiffuseTool& tool) {
    tool.diffuse<BattleSceneParent>(sharedAs<BattleSceneParent>());
    auto view = changeViewScene(context::ViewSceneKind::battleScene(feedbackContainer->getLogicClipVo()));
    viewSceneOrder = std::dynamic_pointer_cast<BattleSceneViewOrder>(view);
    if (!viewSceneOrder) throw std::runtime_error("バトルのビューシーンではありません: " + toString());
    tool.diffuse<BattleSceneViewOrder>(viewSceneOrder);
}

void BattleScene::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    gear.releaseTask([this] { mersenne = nullptr; });

    // The back key is taken here so that the platform never quits on it. The pause itself is the
    // battle view's: it raises the recorded Pause through Hook for the same press, so that one
    // press pauses once and a replay pauses where the run did.
    backKeyAction = std::make_shared<device::BackKeyAction>();
    auto backKey = backKeyAction;
    gear.disposeTask([backKey] { backKey->dispose(); }, LATTIX_POS);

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

    startAnimeScene = true;
    startAnime = std::make_shared<effect::BattleStartAnime>();
    gear.addChild(startAnime, LATTIX_POS);
    viewSceneOrder->addStartAnime(startAnime);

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

    bossGauge = std::make_shared<ui::BossGauge>();
    gear.addChild(bossGauge, LATTIX_POS);
    viewSceneOrder->addBossGauge(bossGauge, bossGauge);

    flickAttack = std::make_shared<attack::FlickAttack>(villageStatus->getPlayerGrenadeEnabled());
    gear.addChild(flickAttack, LATTIX_POS);
    flickAttack->setViewOrder(viewSceneOrder->addFlickAttack(flickAttack, flickAttack));

    const std::vector<bool>& placed = villageStatus->getVillagerPlaced();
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
    hitShotList.reserve(SUB_ENEMY_MAX_NUM);
    hitBombList.reserve(SUB_ENEMY_MAX_NUM);
    hitEnemyList.reserve(ENEMY_MAX_NUM);
    hitBossList.reserve(BOSS_MAX_NUM);
    hitBodyList.reserve(ENEMY_BLOCK_MAX_NUM + ENEMY_MAX_NUM + BOSS_MAX_NUM);
    blockCircles = TargetCircles(ENEMY_BLOCK_MAX_NUM);
    subEnemyCircles = TargetCircles(SUB_ENEMY_MAX_NUM);
    enemyCircles = TargetCircles(ENEMY_MAX_NUM);
    bossCircles = TargetCircles(BOSS_MAX_NUM);

    challengeListUpdateCount = CHALLENGE_LIST_UPDATE_COUNT_MAX;
    endlessStageNowHunt = 0;
    endlessStageNowScore = 0;
}

void BattleScene::update() {
    if (!isPlaying) {
        // The view forgets its clock reading while paused; a report that slipped in is dropped too.
        lowQualityRequest = false;
        return;
    }

    if (gameOver->isGameEnd() && gameOver->update()) {
        changeResultScene();
        return;
    }

    if (lowQualityRequest) {
        lowQualityRequest = false;
        lowQuality = true;
        viewSceneOrder->switchLowQuality();
    }

    if (startAnimeScene) {
        auto anime = startAnime;
        anime->update(mouseClick);
        soundManager->reset();
        return;
    }
    if (cutinAnimeScene) {
        auto cutin = cutinAnime;
        cutin->update();
        soundManager->reset();
        return;
    }

    lineOfFire->update(mousePoint, mouseClick, gameOver->gameOverKind, firstMouseClickPoint);
    shotButton->update(mousePoint, mouseClick, firstMouseClickPoint);
    player->update(mouseClick, lineOfFire->angle, lineOfFire->playerBulletReloadState, firstMouseClickPoint);
    flickAttack->update();
    bossGauge->update();

    for (const auto& post : towerList) {
        if (post) post->update();
    }
    for (const auto& post : towerList) {
        if (post) checkTowerR(post);
    }

    if (!frameSpawn()) return;
    frameMoves();
    frameSpawnRequests();
    frameEffects();
    frameAttackPass();
    frameDeaths();
    frameKeptEffects();
    combo->comboTimeUpdate();
    frameAttackEnds();
    frameLifeCounts();
    frameRemovals();
    soundManager->reset();
    calcScreenShakes();
    frameChallenges();
    gameScore->update();
    timeCount->update();
    if (enemyCreate->stageStateKind == stage::StageStateKind::KillOff) callGameOver(GameOverKind::GameClear);
}

namespace {

// The battle view goes on serving the result scene through that result's contract.
template <typename Order>
std::shared_ptr<Order> resultViewOf(const std::shared_ptr<BattleSceneViewOrder>& view) {
    auto order = std::dynamic_pointer_cast<Order>(view);
    if (!order) throw std::runtime_error("バトルのビューが結果画面を表示できません");
    return order;
}

}  // namespace

void BattleScene::changeResultScene() {
    std::shared_ptr<context::LogicScene> next;
    if (gameOver->gameOverKind == GameOverKind::GameClear) {
        next = std::make_shared<gameResult::GameClearScene>(
            resultViewOf<gameResult::GameClearViewOrder>(viewSceneOrder), gameScore->playCount, gameScore->stageScore,
            gameScore->bonusScore, gameScore->playCountNorm, selectStage, endlessStageNowHunt);
    } else if (endlessMode) {
        next = std::make_shared<gameResult::EndlessGameEndScene>(
            selectStage, resultViewOf<gameResult::EndlessGameEndViewOrder>(viewSceneOrder), endlessStageNowScore,
            endlessStageNowHunt, gameScore->bonusScore);
    } else {
        next = std::make_shared<gameResult::GameOverScene>(
            resultViewOf<gameResult::GameOverViewOrder>(viewSceneOrder), gameScore->playCount, gameScore->stageScore,
            gameScore->playScore, gameScore->bonusScore, gameScore->playCountNorm, selectStage);
    }
    logic->changeState(next, LATTIX_POS);
}

bool BattleScene::frameSpawn() {
    if (saveGroundCount > 0) {
        --saveGroundCount;
        return true;
    }
    enemyCreate->progressCreateCount(screenEnemy);
    const stage::EnemyCreate::PlanList* plans = enemyCreate->nowCountEnemy();
    if (plans)
        enemyPlanList.assign(plans->begin(), plans->end());
    else
        enemyPlanList.clear();
    for (const auto& plan : enemyPlanList) {
        if (plan->kind == EnemyClassKind::Bamboo) {
            if (enemyBlockList.checkLengthOver()) return false;
            createEnemyBamboo(plan);
            continue;
        }
        if (enemyList.checkLengthOver() || subEnemyList.checkLengthOver()) return false;
        switch (plan->kind) {
            case EnemyClassKind::Tomato: createEnemyAndBomb(createEnemyTomato(plan)); break;
            case EnemyClassKind::Pumpkin: createEnemyAndBomb(createEnemyPumpkin(plan)); break;
            case EnemyClassKind::Pepper: createEnemyAndBomb(createEnemyPepper(plan)); break;
            case EnemyClassKind::Onion: createEnemyAndBomb(createEnemyOnion(plan)); break;
            case EnemyClassKind::Bean: createEnemyAndBomb(createEnemyBean(plan)); break;
            case EnemyClassKind::Nasu: createEnemyAndBomb(createEnemyNasu(plan)); break;
            case EnemyClassKind::Paprika: createEnemyAndBomb(createEnemyPaprika(plan)); break;
            case EnemyClassKind::Romanesca: createBossRomanesca(); break;
            default: throw std::runtime_error("未定義");
        }
    }
    return true;
}

void BattleScene::frameMoves() {
    bulletList.loop([](const std::shared_ptr<Bullet>& bullet) { bullet->move(); });
    explosionList.loop([](const std::shared_ptr<Explosion>& explosion) { explosion->move(); });
    enemyNururi->beginPass();
    enemyList.loopSlots([this](int32_t slot, const std::shared_ptr<enemy::Enemy>& enemy) {
        if (enemy->state == EnemyStateKind::Damage) enemyNururi->passNururi(slot, *enemy, enemyList);
        enemy->update();
        enemyNururi->passMoved(slot, *enemy);
    });
    subEnemyList.loop([](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
        subEnemy->update();
        subEnemy->sighterEffect->update(subEnemy->getHitAreaPoint(), subEnemy->hitR);
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        if (enemyCreate->thisFormationFlag()) boss->formationStop();
        boss->update();
    });
    enemyBlockList.loop([this](const std::shared_ptr<enemy::EnemyBlock>& block) {
        block->update();
        if (block->state == EnemyBlockStateKind::CorpseReady) {
            createEnemyPart(block->point, block->hitPoint, block->partPoint, block->explosionR, block->partCount,
                            block->partSize, block->partWeight, block->kind);
            createEnemyBlood(block->hitR, block->point, block->partPoint, block->kind);
            block->checkThisCorpse();
        } else if (endlessMode && block->state == EnemyBlockStateKind::Normal) {
            block->checkThisRetireEndless();
        } else if ((enemyCreate->labelStartFlag || enemyCreate->bossLabelStartFlag) &&
                   block->state == EnemyBlockStateKind::Normal) {
            block->checkThisRetire();
        }
    });
}

void BattleScene::frameSpawnRequests() {
    enemyList.loop([this](const std::shared_ptr<enemy::Enemy>& enemy) {
        switch (enemy->createInstans) {
            case EnemyCreateInstance::No: return;
            case EnemyCreateInstance::Part:
                createEnemyPart(enemy->point, enemy->hitPoint, enemy->partPoint, enemy->explosionR * 0.5,
                                enemy->partCount, enemy->partSize, enemy->partWeight, enemy->kind);
                break;
            case EnemyCreateInstance::Blood:
                createEnemyBlood(enemy->hitR, enemy->point, enemy->partPoint, enemy->kind);
                break;
            case EnemyCreateInstance::EnemyShotArc: createEnemyShot(enemy); break;
            case EnemyCreateInstance::MiniBean: createEnemyMiniBeans(enemy); break;
        }
        enemy->enemyCreateInstanceEnd();
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        if (boss->createInstans == enemy::BossCreateInstance::No) return;
        createBossShot(boss);
        boss->bossCreateInstanceEnd();
    });
}

void BattleScene::frameEffects() {
    effectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });
    comboEffectList.loop([](const std::shared_ptr<EffectObject>& caption) { caption->update(); });
    tapEffectList.loop([](const std::shared_ptr<EffectObject>& effect) { effect->update(); });
    enemyPartList.loop([](const std::shared_ptr<effect::EnemyPart>& part) { part->move(); });
    enemyBloodList.loop([](const std::shared_ptr<effect::EnemyBlood>& blood) { blood->update(); });
}

void BattleScene::frameAttackPass() {
    struct Pass {
        BattleScene& scene;
        explicit Pass(BattleScene& s) : scene(s) { scene.inAttackPass = true; }
        ~Pass() { scene.inAttackPass = scene.targetCirclesRead = false; }
    } pass(*this);
    targetCirclesRead = false;
    bulletList.loop([this](const std::shared_ptr<Bullet>& bullet) { a1(bullet->getAttackArea()); });
    explosionList.loop([this](const std::shared_ptr<Explosion>& explosion) {
        if (explosion->phase == ExplosionPhase::Normal) a1(explosion->getAttackArea());
    });
}

void BattleScene::frameDeaths() {
    enemyList.loop([this](const std::shared_ptr<enemy::Enemy>& enemy) {
        // An eggplant that walked off the far side takes its bomb with it: no parts, no kill.
        if (enemy->kind == EnemyClassKind::Nasu && enemy->state == EnemyStateKind::ForceDelete) {
            if (enemy->possessionBomb) removeSubEnemy(enemy->possessionBomb);
            removeEnemy(enemy);
            return;
        }
        const bool blownUp = (enemy->state == EnemyStateKind::Explosion || enemy->state == EnemyStateKind::Shoot) &&
                             enemy->possessionBomb && enemy->possessionBomb->state == EnemyBombStateKind::Remove;
        if (blownUp || enemy->state == EnemyStateKind::ForceDelete) {
            createEnemyPart(enemy->point, enemy->hitPoint, enemy->partPoint, enemy->explosionR, enemy->partCount,
                            enemy->partSize, enemy->partWeight, enemy->kind);
            createEnemyBlood(enemy->hitR, enemy->point, enemy->partPoint, enemy->kind);
            enemy->checkThisRemove();
        }
    });
    subEnemyList.loop([this](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
        if (subEnemy->kind != enemy::SubEnemyClassKind::Bomb) return;
        auto* bomb = dynamic_cast<enemy::EnemyBomb*>(subEnemy.get());
        if (!bomb || bomb->state != EnemyBombStateKind::Remove) return;
        removeSubEnemy(subEnemy);
        if (bomb->allExplosion) {
            allExplosionStart(bomb->getHitAreaPoint());
        } else {
            createExplosion(explosionFactory->createNormalExplosion(bomb->explosionR, bomb->getHitAreaPoint()));
            screenShakesComparison(bomb->explosionR * 0.2);
        }
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        const bool fighting =
            boss->state == enemy::BossStateKind::Normal || boss->state == enemy::BossStateKind::Damage;
        if (!fighting || boss->bossStamina > 0) return;
        createEnemyBlood(boss->hitR * 0.7, boss->point, boss->partPoint, boss->kind);
        boss->checkThisRemove();
    });
}

void BattleScene::frameKeptEffects() {
    // By position: an effect queued while the queue is served is created in the same pass. The
    // queue keeps its storage from frame to frame.
    for (size_t i = 0; i < effectKeepList.size(); ++i) {
        auto effect = effectKeepList[i];
        createEffectObject(effect);
    }
    effectKeepList.clear();
}

void BattleScene::frameAttackEnds() {
    // Bullets test their removal before counting their disappearance, explosions after.
    bulletList.loop([this](const std::shared_ptr<Bullet>& bullet) {
        bullet->checkHitRemove();
        if (bullet->needRemove()) {
            if (auto kind = bullet->getBulletForExplosion()) createBulletForExplosion(bullet->point, *kind);
            removeBullet(bullet);
        }
        bullet->disappearProgress();
    });
    explosionList.loop([this](const std::shared_ptr<Explosion>& explosion) {
        explosion->checkHitRemove();
        explosion->disappearProgress();
        if (explosion->needRemove()) removeExplosion(explosion);
    });
}

void BattleScene::frameLifeCounts() {
    bulletList.loop([this](const std::shared_ptr<Bullet>& bullet) { a2(bullet->getAttackArea()); });
    explosionList.loop([this](const std::shared_ptr<Explosion>& explosion) {
        if (explosion->phase == ExplosionPhase::Normal) a2(explosion->getAttackArea());
    });
}

void BattleScene::frameRemovals() {
    enemyList.loop([this](const std::shared_ptr<enemy::Enemy>& enemy) {
        if (enemy->state == EnemyStateKind::Remove) removeEnemy(enemy);
    });
    subEnemyList.loop([this](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
        if (subEnemy->isRemove()) removeSubEnemy(subEnemy);
    });
    enemyBlockList.loop([this](const std::shared_ptr<enemy::EnemyBlock>& block) {
        if (block->state == EnemyBlockStateKind::Remove) removeEnemyBlock(block);
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        if (boss->state != enemy::BossStateKind::Remove) return;
        createEnemyPart(boss->point, boss->hitPoint, boss->partPoint, 140, boss->partCount, boss->partSize,
                        boss->partWeight, boss->kind);
        removeBoss(boss);
    });
    effectList.loop([this](const std::shared_ptr<EffectObject>& effect) {
        if (effect->flagFallGround) removeEffectObject(effect);
    });
    comboEffectList.loop([this](const std::shared_ptr<EffectObject>& caption) {
        if (caption->flagFallGround) removeComboEffectObject(caption);
    });
    tapEffectList.loop([this](const std::shared_ptr<EffectObject>& effect) {
        if (effect->flagFallGround) removeTapEffectObject(effect);
    });
    enemyPartList.loop([this](const std::shared_ptr<effect::EnemyPart>& part) {
        if (part->flagFallGround) removeEnemyPart(part);
    });
    enemyBloodList.loop([this](const std::shared_ptr<effect::EnemyBlood>& blood) {
        if (blood->flagFallGround) removeEnemyBlood(blood);
    });
}

void BattleScene::frameChallenges() {
    if (challengeListUpdateCount <= 0) {
        challengeListPeek->battleSceneChallengeListUpdate();
        challengeListUpdateCount = CHALLENGE_LIST_UPDATE_COUNT_MAX;
    } else {
        --challengeListUpdateCount;
    }
}

void BattleScene::screenShakesComparison(double strength) {
    if (screenShakesReat < strength) screenShakesReat = strength;
}

void BattleScene::calcScreenShakes() {
    if (screenShakesReat == 0) return;
    screenShakesReat *= 0.6;
    if (screenShakesReat < 1) {
        // The last offset sent stays in place until the next shake.
        screenShakesReat = 0;
        return;
    }
    const double r = mersenne->nextReal();
    viewSceneOrder->screenShakesView({screenShakesReat * r, screenShakesReat - screenShakesReat * r});
}

bool BattleScene::lowQualityStage() const {
    const SelectStage::Index stage = SelectStage::indexOf(selectStage);
    return (stage >= SelectStage::ExStage1Scene && stage <= SelectStage::ExStage5Scene) ||
           stage == SelectStage::StageEndless2;
}

void BattleScene::inputLowQuality() {
    if (lowQualityStage()) lowQualityRequest = true;
}

void BattleScene::inputMouseDown(const Point& point) {
    if (!isPlaying || cutinAnimeScene) return;
    mouseClick = true;
    if (point.y >= BattleConstant::PLAYER_POINT.y - BattleConstant::SHOT_BUTTON_R) firstMouseClickPoint = true;
    mousePoint = point;
    createTapEffectObject(std::make_shared<effect::TapEffect>(Point{point.x, point.y}));
    soundManager->seRequest(SeKind::of(SeKind::Rifle02));
    flickAttack->mouseDown_handler(point);
}

void BattleScene::inputMouseDrag(const Point& point) {
    if (!isPlaying || cutinAnimeScene || startAnimeScene) return;
    mousePoint = point;
}

void BattleScene::inputMouseUp() {
    if (!isPlaying || cutinAnimeScene) return;
    mouseClick = false;
    firstMouseClickPoint = false;
    if (startAnimeScene) return;
    const lattix::util::EnumValue flick = flickAttack->mouseUp_handler(mousePoint);
    if (flick.index() == attack::FlickResult::Active)
        inputMouseUp_flick(attack::FlickResult::angleOf(flick));
    else
        inputMouseUp_shot();
}

void BattleScene::inputMouseUp_shot() {
    if (!lineOfFire->visibleState) return;
    const double r = mersenne->nextReal();
    const double angle = lineOfFire->angle + lineOfFire->aimingAngle * (2 * r - 1);
    createBullet(makePlayerBullet(angle));
    lineOfFire->reloadStart();
}

void BattleScene::inputMouseUp_flick(double angle) {
    createBullet(makeFlickBullet(angle, attack::FlickAttackKind::StunGrenade));
    lineOfFire->flickAttackStart();
    player->callFlickAttack();
    flickAttack->decrementFlickAttack();
    // A flag counter: the value does not matter.
    challengeListPeek->setNumber(ChallengeNumberKind2::of(ChallengeNumberKind2::FirstGrenadeFlag), 0);
}

std::shared_ptr<Bullet> BattleScene::makePlayerBullet(double angle) { return bulletFactory->createPlayerBullet(angle); }

std::shared_ptr<Bullet> BattleScene::makeFlickBullet(double angle, attack::FlickAttackKind::Index kind) {
    return bulletFactory->createFlickBullet(angle, kind);
}

void BattleScene::battlePause() {
    if (startAnimeScene) {
        // Ended as if touched.
        auto anime = startAnime;
        anime->update(true);
    }
    if (cutinAnimeScene) {
        auto cutin = cutinAnime;
        cutin->forceDelete();
    }
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    soundManager->reset();
    isPlaying = false;
    viewSceneOrder->changePauseWindowVisible(true);
}

void BattleScene::battleResume() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    isPlaying = true;
    viewSceneOrder->changePauseWindowVisible(false);
}

void BattleScene::battleQuitGame() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    // A picture kept for sharing (the boss's death, a last bomb) belongs to this battle only.
    shareManager->clear();
    logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
}

std::string BattleScene::pauseShareMessage(const lattix::util::EnumValue& stage) {
    std::string head;
    switch (SelectStage::indexOf(stage)) {
        case SelectStage::StageEndless: head = "「エンドレスステージ」"; break;
        case SelectStage::StageEndless2: head = "「エンドレスステージ2」"; break;
        default: {
            const std::string& name = mission::SelectStageUtil::getStageName(stage);
            const int32_t number = mission::SelectStageUtil::getStageNumber(stage);
            // The extra stages are numbered on from the normal ones; they call themselves 1 to 5.
            head = mission::SelectStageUtil::isExStage(stage) ? "EXステージ" + std::to_string(number - 20)
                                                              : "ステージ" + std::to_string(number);
            head += "「" + name + "」";
        }
    }
    return head + "攻略中 " + Resolver::TweetUrl + " #スプラウトフォール #ミレルーン";
}

void BattleScene::pauseShare() {
    shareManager->setMessage(pauseShareMessage(selectStage));
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    // A picture already kept by the boss's death or a last bomb is shared instead.
    if (!shareManager->existImage()) shareManager->setImage(viewSceneOrder->captureScreenshot());
    shareManager->share();
    shareManager->clear();
}

void BattleScene::callGameOver(GameOverKind::Index kind) {
    if (gameOver->isGameEnd()) return;
    if (kind == GameOverKind::GameClear)
        gameOver->gameClearRequest();
    else if (kind == GameOverKind::GameOver)
        gameOver->gameOverRequest();
    else
        return;
    gameScore->calcStageClearScore(kind);
}

void BattleScene::passChangeFormation(const std::shared_ptr<enemy::Boss>& boss) {
    enemyCreate->getChangeFormation(boss);
}

void BattleScene::allExplosionStart(const Point& point) {
    allExplosion = true;
    createEffectObject(
        std::make_shared<effect::DirectionEffect>(DirectionEffectKind::SlowAllExplosion, point, 0, false, Point{0, 0}));
    createExplosion(explosionFactory->createAllExplosion());
    screenShakesComparison(30);
    screenFlashLight();
    callGameOver(GameOverKind::GameClear);
}

void BattleScene::screenFlashLight() {
    createEffectObject(std::make_shared<effect::DirectionEffect>(DirectionEffectKind::FlashLight, Point{240, 400}, 0,
                                                                 false, Point{0, 0}));
}

void BattleScene::aggerExplosionEvent(const Point& point) {
    soundManager->seRequest(SeKind::of(SeKind::ExplosionLoose));
    createEffectObject(
        std::make_shared<effect::DirectionEffect>(DirectionEffectKind::Dilapidated, point, 0, false, Point{0, 0}));
    createEffectObject(
        std::make_shared<effect::DirectionEffect>(DirectionEffectKind::SlowExplosion, point, 0, false, Point{0, 0}));
    // The wall's debris flies down, left and up.
    for (const double angle : {std::numbers::pi / 2, std::numbers::pi, 3 * std::numbers::pi / 2})
        createEffectObject(std::make_shared<effect::EffectPart>(point, angle));
}

int32_t BattleScene::objectHitSort(const enemy::HitAreaObject& a, const enemy::HitAreaObject& b) {
    if (a.hitSortY < b.hitSortY) return 1;
    if (a.hitSortY > b.hitSortY) return -1;
    return 0;
}

void BattleScene::connectHitList(const std::vector<std::shared_ptr<enemy::HitAreaObject>>& blocks,
                                 const std::vector<std::shared_ptr<enemy::HitAreaObject>>& enemies,
                                 const std::vector<std::shared_ptr<enemy::HitAreaObject>>& bosses,
                                 std::vector<std::shared_ptr<enemy::HitAreaObject>>& into) {
    into.clear();
    into.insert(into.end(), blocks.begin(), blocks.end());
    into.insert(into.end(), enemies.begin(), enemies.end());
    into.insert(into.end(), bosses.begin(), bosses.end());
}

namespace {

// Nearest the village first; targets on the same key keep their list order.
void sortHitList(std::vector<std::shared_ptr<enemy::HitAreaObject>>& list) {
    // A list of one is sorted already, and sorting it would still take a buffer.
    if (list.size() < 2) return;
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return BattleScene::objectHitSort(*a, *b) < 0; });
}

}  // namespace

template <typename T>
void BattleScene::TargetCircles::read(const context::LoopVector<T>& list) {
    for (size_t slot = 0; slot < list.vector.size(); ++slot) {
        const T* now = list.vector[slot].get();
        target[slot] = now;
        if (!now) continue;
        centre[slot] = now->getHitAreaPoint();
        r[slot] = now->hitR;
    }
}

namespace {

// The walk of LoopVector::loop without taking a hold on each target (the attack's tests neither
// remove from the list nor store into it), passing over the targets that the circles read show
// out of reach.
template <typename T, typename Circles, typename F>
void eachTarget(const context::LoopVector<T>& list, const Circles* circles, const attack::AttackArea::Reach& reach,
                F&& function) {
    for (int32_t slot = 0; slot < list.length; ++slot) {
        const std::shared_ptr<T>& target = list.vector[size_t(slot)];
        if (!target || (circles && circles->outOfReach(size_t(slot), target.get(), reach))) continue;
        function(target);
    }
}

}  // namespace

void BattleScene::a1(const std::shared_ptr<attack::AttackArea>& attack) {
    hitBlockList.clear();
    hitShotList.clear();
    hitBombList.clear();
    hitEnemyList.clear();
    hitBossList.clear();
    const bool circle = attack->isCircle();
    const bool limited = attack->penetrateCount.has_value();
    // What the attack cannot reach is not asked: asking changes nothing.
    const attack::AttackArea::Reach reach = attack->reach();
    if (inAttackPass && !targetCirclesRead) {
        blockCircles.read(enemyBlockList);
        subEnemyCircles.read(subEnemyList);
        enemyCircles.read(enemyList);
        bossCircles.read(bossList);
        targetCirclesRead = true;
    }
    const bool read = inAttackPass;
    bool touchedAny = false;
    auto touched = [&attack, &reach, &touchedAny](enemy::HitAreaObject& target) {
        const enemy::HitArea area(target.getHitAreaPoint(), target.hitR);
        const bool touches = reach.mayHit(area) && target.isHitValid(attack) && attack->hitTest(area);
        touchedAny = touchedAny || touches;
        return touches;
    };

    // A line stops at the nearest block it touches; the earlier block wins a tie.
    std::shared_ptr<enemy::HitAreaObject> blocking;
    eachTarget(enemyBlockList, read ? &blockCircles : nullptr, reach,
               [&](const std::shared_ptr<enemy::EnemyBlock>& block) {
                   if (!touched(*block)) return;
                   if (circle) {
                       hitBlockList.push_back(block);
                       return;
                   }
                   block->getHitEffectData(*attack);
                   if (!blocking || block->hitSortY > blocking->hitSortY) {
                       blocking = block;
                       hitBlockList.clear();
                       hitBlockList.push_back(block);
                   }
               });
    // What stands behind the blocking block is not even tested.
    auto behind = [&blocking](const enemy::HitAreaObject& target) {
        return blocking && target.hitSortY < blocking->hitSortY;
    };

    eachTarget(subEnemyList, read ? &subEnemyCircles : nullptr, reach,
               [&](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
                   if (behind(*subEnemy) || !touched(*subEnemy)) return;
                   (subEnemy->kind == enemy::SubEnemyClassKind::Shot ? hitShotList : hitBombList).push_back(subEnemy);
                   subEnemy->getHitEffectData(*attack);
                   if (attack->penetrationExplosion) subEnemy->setAllExplosionDamage();
               });

    // A shot in the way shields every enemy and boss from a limited attack.
    if (hitShotList.empty() || !limited) {
        eachTarget(enemyList, read ? &enemyCircles : nullptr, reach, [&](const std::shared_ptr<enemy::Enemy>& enemy) {
            if (behind(*enemy) || !touched(*enemy)) return;
            hitEnemyList.push_back(enemy);
            enemy->getHitEffectData(*attack);
        });
        eachTarget(bossList, read ? &bossCircles : nullptr, reach, [&](const std::shared_ptr<enemy::Boss>& boss) {
            if (behind(*boss) || !touched(*boss)) return;
            hitBossList.push_back(boss);
            boss->getHitEffectData(*attack);
        });
    }

    // Bombs first, each spending one; the farthest one struck sets how far shots go down for free.
    double bombReach = BOMB_REACH_START;
    if (limited) sortHitList(hitBombList);
    for (const auto& bomb : hitBombList) {
        if (!attack->isRestPenetrateCount()) continue;
        if (bomb->calcDamage(attack)) combo->incrementCombo(bomb->point);
        attack->penetrateCountDecrement();
        if (bomb->hitSortY < bombReach) bombReach = bomb->hitSortY;
    }

    if (limited) sortHitList(hitShotList);
    for (const auto& shot : hitShotList) {
        if (shot->hitSortY >= bombReach) {
            shot->calcDamage(attack);
        } else if (attack->isRestPenetrateCount()) {
            shot->calcDamage(attack);
            attack->penetrateCountDecrement();
        }
    }

    if (attack->isRestPenetrateCount()) {
        connectHitList(hitBlockList, hitEnemyList, hitBossList, hitBodyList);
        if (limited) sortHitList(hitBodyList);
        for (const auto& body : hitBodyList) {
            if (!attack->isRestPenetrateCount()) break;
            body->calcDamage(attack);
            attack->penetrateCountDecrement();
        }
        hitBodyList.clear();
    }
    hitBlockList.clear();
    hitShotList.clear();
    hitBombList.clear();
    hitEnemyList.clear();
    hitBossList.clear();

    // What a touched target's damage or a new effect may have changed is read again.
    if (touchedAny || attack->attackDisplayKind == AttackDisplayKind::Laser) targetCirclesRead = false;
    if (attack->attackDisplayKind == AttackDisplayKind::Laser)
        createEffectObject(std::make_shared<effect::DirectionEffect>(
            DirectionEffectKind::RifleLine, Point{attack->rifleLinePoint}, attack->rifleLineAngle, false, Point{0, 0}));
}

void BattleScene::a2(const std::shared_ptr<attack::AttackArea>& attack) { attack->lifeCountDecrement(); }

void BattleScene::addTowerView(const std::shared_ptr<tower::Tower>& post) {
    gear.addChild(post, LATTIX_POS);
    post->setViewOrder(viewSceneOrder->addTower(post, post));
}

void BattleScene::checkTowerR(const std::shared_ptr<tower::Tower>& post) {
    using tower::TowerStateKind;
    if (post->stateKind == TowerStateKind::Shot) return;
    if (post->stateKind == TowerStateKind::ShotReady) {
        if (post->count >= post->shotTime) return;
        // A full bullet list leaves the arrow out; the post has shot all the same.
        const Point from = post->point;
        if (auto bolt = bulletFactory->createTowerBullet(post->angle, from, post->towerKind)) createBullet(bolt);
        post->getState(TowerStateKind::Shot);
        return;
    }

    towerCandidateList.clear();
    enemyList.loop([this, &post](const std::shared_ptr<enemy::Enemy>& enemy) {
        if (enemy->checkTowerValidStatus() &&
            util::MathS::toHitTestCircle(enemy->getHitAreaPoint(), post->point, enemy->hitR, post->towerR))
            towerCandidateList.push_back(enemy);
    });
    if (towerCandidateList.empty()) return;
    Point aim = enemyHitSearchTop(towerCandidateList)->getHitAreaPoint();
    towerCandidateList.clear();
    aim.x += 10 * (2 * mersenne->nextReal() - 1);
    aim.y += 10 * (2 * mersenne->nextReal() - 1);
    post->getAngle(std::atan2(aim.y - util::BattleConstant::PLAYER_POINT.y, aim.x - post->point.x));
    post->getState(TowerStateKind::ShotReady);
    post->reloadMax();
}

std::shared_ptr<enemy::Enemy> BattleScene::enemyHitSearchTop(
    const std::vector<std::shared_ptr<enemy::Enemy>>& enemies) {
    std::shared_ptr<enemy::Enemy> top = enemies.front();
    for (const auto& enemy : enemies)
        if (enemy->point.y > top->point.y) top = enemy;
    return top;
}

void BattleScene::createEffectObject(const std::shared_ptr<EffectObject>& effect) {
    if (effectList.checkLengthOver()) return;
    gear.addChild(effect, LATTIX_POS);
    effectList.set(effect);
}

void BattleScene::createComboEffectObject(const std::shared_ptr<EffectObject>& caption) {
    gear.addChild(caption, LATTIX_POS);
    if (!comboEffectList.set(caption)) return;
    // A full ring gives up the caption after the cursor for the new one.
    comboEffectList.nextIndex();
    if (auto old = comboEffectList.vector[size_t(comboEffectList.index)]) removeComboEffectObject(old);
    comboEffectList.setOverWrite(caption);
}

void BattleScene::createTapEffectObject(const std::shared_ptr<EffectObject>& effect) {
    if (tapEffectList.checkLengthOver()) return;
    gear.addChild(effect, LATTIX_POS);
    tapEffectList.set(effect);
}

void BattleScene::createSighterEffect(const std::shared_ptr<effect::SighterEffect>& marker) {
    if (sighterEffectList.checkLengthOver()) return;
    gear.addChild(marker, LATTIX_POS);
    sighterEffectList.set(marker);
}

void BattleScene::createBullet(const std::shared_ptr<Bullet>& bullet) {
    if (bulletList.checkLengthOver()) return;
    gear.addChild(bullet, LATTIX_POS);
    bulletList.set(bullet);
}

void BattleScene::createExplosion(const std::shared_ptr<Explosion>& explosion) {
    if (explosionList.checkLengthOver()) return;
    gear.addChild(explosion, LATTIX_POS);
    explosionList.set(explosion);
}

void BattleScene::createBulletForExplosion(const Point& point, attack::BulletForExplosionKind::Index kind) {
    auto explosion = explosionFactory->createBulletForExplosion(Point{point}, kind);
    createExplosion(explosion);
    screenShakesComparison(explosion->getR() * 0.2);
}

std::shared_ptr<enemy::Enemy> BattleScene::addEnemy(const std::shared_ptr<enemy::Enemy>& enemy, bool counted) {
    gear.addChild(enemy, LATTIX_POS);
    enemy->setViewOrder(viewSceneOrder->addEnemy(enemy, enemy));
    enemy->startAiState();
    if (counted) ++screenEnemy;
    enemyList.set(enemy);
    return enemy;
}

std::shared_ptr<enemy::Enemy> BattleScene::createEnemyTomato(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyTomato>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyPumpkin>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyPepper>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyOnion>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyBean>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyNasu>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyPaprika>(plan));
}

void BattleScene::createEnemyAndBomb(const std::shared_ptr<enemy::Enemy>& enemy) { createEnemyBomb(enemy); }

void BattleScene::createEnemyBomb(const std::shared_ptr<enemy::Enemy>& enemy) {
    auto bomb = std::make_shared<enemy::EnemyBomb>(enemy);
    gear.addChild(bomb, LATTIX_POS);
    bomb->setViewOrder(viewSceneOrder->addSubEnemy(bomb, bomb));
    subEnemyList.set(bomb);
    enemy->getBomb(bomb);
    createSighterEffect(bomb->sighterEffect);
}

void BattleScene::createEnemyMiniBeans(const std::shared_ptr<enemy::Enemy>& enemy) {
    auto bean = std::dynamic_pointer_cast<enemy::EnemyBean>(enemy);
    if (!bean || !bean->miniBeanSetup) throw std::runtime_error(enemy->toString() + " has not split into mini beans");
    for (int32_t i = 0; i < enemy::EnemyBean::MINI_BEAN_MAX_COUNT; ++i) {
        // The bean counted every mini bean on the field as it split: one that finds no room for
        // itself or its bomb leaves that count again, or the stage could never be cleared.
        if (enemyList.checkLengthOver() || subEnemyList.checkLengthOver()) {
            screenEnemyExit();
            continue;
        }
        createEnemyBomb(createEnemyMiniBean(bean, i));
    }
    createEnemyBlood(bean->hitR * 0.6, bean->point, bean->partPoint, bean->kind);
}

std::shared_ptr<enemy::Enemy> BattleScene::createEnemyMiniBean(const std::shared_ptr<enemy::EnemyBean>& bean,
                                                               int32_t index) {
    return addEnemy(std::make_shared<enemy::EnemyMiniBean>(bean->miniBeanSetup, index), false);
}

void BattleScene::createEnemyShot(const std::shared_ptr<enemy::Enemy>& enemy) {
    if (subEnemyList.checkLengthOver()) return;
    addShot(std::make_shared<enemy::EnemyShot>(enemy));
}

void BattleScene::createBossShot(const std::shared_ptr<enemy::Boss>& boss) {
    if (subEnemyList.checkLengthOver()) return;
    addShot(std::make_shared<enemy::BossShot>(boss));
}

void BattleScene::addShot(const std::shared_ptr<enemy::SubEnemy>& shot) {
    gear.addChild(shot, LATTIX_POS);
    shot->setViewOrder(viewSceneOrder->addSubEnemy(shot, shot));
    subEnemyList.set(shot);
    createSighterEffect(shot->sighterEffect);
}

std::shared_ptr<enemy::EnemyBlock> BattleScene::createEnemyBamboo(const std::shared_ptr<stage::EnemyPlan>& plan) {
    auto block = std::make_shared<enemy::EnemyBlock>(plan);
    gear.addChild(block, LATTIX_POS);
    block->setViewOrder(viewSceneOrder->addEnemyBlock(block, block));
    enemyBlockList.set(block);
    return block;
}

std::shared_ptr<enemy::Boss> BattleScene::createBossRomanesca() {
    // Checked like every other insert, before the boss is made: a plan that asks for a sixth boss
    // at once is left out rather than ending the game.
    if (bossList.checkLengthOver()) {
        logging::Note note({logging::CommonTag::of(logging::CommonTag::Warning)});
        note.log("the boss list is full; a boss of the spawn plan is left out", LATTIX_POS);
        return nullptr;
    }
    auto boss = std::make_shared<enemy::BossRomanesca>(selectStage);
    gear.addChild(boss, LATTIX_POS);
    boss->setViewOrder(viewSceneOrder->addBoss(boss, boss));
    boss->startAiState();
    const SelectStage::Index stage = SelectStage::indexOf(selectStage);
    enemyCreate->bossRomanescaEnemyCreate(
        stage == SelectStage::Stage10Scene   ? stage::BossRomanescaSelectFormation::Formation1Scene
        : stage == SelectStage::Stage20Scene ? stage::BossRomanescaSelectFormation::Formation2Scene
                                             : stage::BossRomanescaSelectFormation::Formation3Scene);
    bossList.set(boss);
    return boss;
}

void BattleScene::createEnemyPart(const Point& point, const Point& hitPoint, const Point& partPoint, double r,
                                  int32_t count, double size, double weight, EnemyClassKind::Index kind) {
    if (lowQuality) return;
    // A group larger than the room left fills the room and no more.
    for (int32_t i = 0; i < count && !enemyPartList.checkLengthOver(); ++i) {
        auto part = std::make_shared<effect::EnemyPart>(point, hitPoint, partPoint, r, size, weight, kind);
        gear.addChild(part, LATTIX_POS);
        viewSceneOrder->addEnemyPart(part, part);
        enemyPartList.set(part);
    }
}

void BattleScene::createEnemyBlood(double r, const Point& point, const Point& partPoint, EnemyClassKind::Index kind) {
    if (enemyBloodList.checkLengthOver()) return;
    auto blood = std::make_shared<effect::EnemyBlood>(r, point, partPoint, kind);
    gear.addChild(blood, LATTIX_POS);
    viewSceneOrder->addEnemyBlood(blood, blood);
    enemyBloodList.set(blood);
}

void BattleScene::removeEnemy(const std::shared_ptr<enemy::Enemy>& enemy) {
    viewSceneOrder->removeEnemy(enemy);
    enemyList.remove(*enemy);
    gear.removeChild(*enemy);
}

void BattleScene::removeSubEnemy(const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
    viewSceneOrder->removeSubEnemy(subEnemy);
    subEnemyList.remove(*subEnemy);
    gear.removeChild(*subEnemy);
    removeSighterEffect(subEnemy->sighterEffect);
}

void BattleScene::removeSighterEffect(const std::shared_ptr<effect::SighterEffect>& marker) {
    sighterEffectList.remove(*marker);
    gear.removeChild(*marker);
}

void BattleScene::removeEnemyBlock(const std::shared_ptr<enemy::EnemyBlock>& block) {
    viewSceneOrder->removeEnemyBlock(block);
    enemyBlockList.remove(*block);
    gear.removeChild(*block);
}

void BattleScene::removeBoss(const std::shared_ptr<enemy::Boss>& boss) {
    viewSceneOrder->removeBoss(boss);
    bossList.remove(*boss);
    gear.removeChild(*boss);
}

void BattleScene::removeEnemyPart(const std::shared_ptr<effect::EnemyPart>& part) {
    viewSceneOrder->removeEnemyPart(part);
    enemyPartList.remove(*part);
    gear.removeChild(*part);
}

void BattleScene::removeEnemyBlood(const std::shared_ptr<effect::EnemyBlood>& blood) {
    viewSceneOrder->removeEnemyBlood(blood);
    enemyBloodList.remove(*blood);
    gear.removeChild(*blood);
}

void BattleScene::removeBullet(const std::shared_ptr<Bullet>& bullet) {
    bulletList.remove(*bullet);
    gear.removeChild(*bullet);
}

void BattleScene::removeExplosion(const std::shared_ptr<Explosion>& explosion) {
    explosionList.remove(*explosion);
    gear.removeChild(*explosion);
}

void BattleScene::removeEffectObject(const std::shared_ptr<EffectObject>& effect) {
    effectList.remove(*effect);
    gear.removeChild(*effect);
}

void BattleScene::removeComboEffectObject(const std::shared_ptr<EffectObject>& caption) {
    comboEffectList.remove(*caption);
    gear.removeChild(*caption);
}

void BattleScene::removeTapEffectObject(const std::shared_ptr<EffectObject>& effect) {
    tapEffectList.remove(*effect);
    gear.removeChild(*effect);
}

}  // namespace sproutfall::scene::battle
