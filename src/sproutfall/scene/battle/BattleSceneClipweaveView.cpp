#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"

#include <stdexcept>
#include <string>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimeClipweaveView.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimePeek.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/effect/SighterEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/ViralUtil.h"

namespace sproutfall::scene::battle {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using enemy::EnemyClassKind;
using lattix::core::GearDispatcherKind;

namespace {
// Each result's OK button leads back to the stage select; its share button shares the result.
template <typename Input>
lattix::util::EnumValue ok() {
    return Input::of(Input::ChangeStageSelectSceneButton);
}
template <typename Input>
lattix::util::EnumValue share() {
    return Input::of(Input::TweetButton);
}
}  // namespace

LATTIX_GEAR_META_TABLE(BattleSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("mersenne", &BattleSceneClipweaveView::mersenne),
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &BattleSceneClipweaveView::diffusible),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &BattleSceneClipweaveView::run),
                       M::handler("inputUpdate",
                                  ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::InputUpdate),
                                  &BattleSceneClipweaveView::inputUpdate),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &BattleSceneClipweaveView::draw))

BattleSceneClipweaveView::BattleSceneClipweaveView() = default;

// ---- Start ----------------------------------------------------------------------------------------

void BattleSceneClipweaveView::run() {
    shell.holders = &enemies;
    shell.makeStack(
        {.underEnemyShadows = [this] { makeGround(); }, .overHud = [this] { animeLayer = shell.makeLayer(layer); }});

    // The field is stamped once into the bottom texture, its origin at the shaken layer's origin.
    const auto& area = shell.contentsArea;
    auto builder = shell.gpuOperator;
    auto field = builder->getObject(FIELD_KEY);
    gear.disposeTask([builder, field] { builder->releaseObject(FIELD_KEY, field); }, LATTIX_POS);
    field->setVisible(true);
    renderTextureFixedBlood->draw(
        *field, platform::geom::Matrix::translation(-area.x + RENDER_PADDING, -area.y + RENDER_PADDING));

    putScenery(WALL_KEY, shell.wallLayer, 0, 545);
    putScenery(TREE1_KEY, shell.treeLayer, 0, 645);
    putScenery(TREE2_KEY, shell.treeLayer, 361, 626);

    shell.makeControls(
        {.railLayer = shell.uiLayer, .shareButton = true, .touchesFromFrame = TOUCH_START_FRAME, .keepsTouches = true});
    makeBloodImages();
    // Registered last, so it runs first at disposal.
    gear.disposeTask([this] { endViews(); }, LATTIX_POS);
}

void BattleSceneClipweaveView::makeGround() {
    imageFixedBlood = shell.makeGroundTexture(renderTextureFixedBlood, RENDER_PADDING, BACK_HEIGHT);
    imageFixedShadow = shell.makeGroundTexture(renderTextureFixedShadow, RENDER_PADDING, BACK_HEIGHT);
    imageFixedParts = shell.makeGroundTexture(renderTextureFixedParts, RENDER_PADDING, BACK_HEIGHT);
    shadowLayer = shell.makeLayer(shell.wiggleLayer);
}

void BattleSceneClipweaveView::putScenery(const char* key, const platform::gpu::SpritePtr& on, double x, double y) {
    auto builder = shell.gpuOperator;
    auto clip = builder->getObject(key);
    gear.disposeTask([builder, key, clip] { builder->releaseObject(key, clip); }, LATTIX_POS);
    clip->setVisible(true);
    clip->setPosition(x, y);
    on->addChild(clip);
}

platform::gpu::ImagePtr& BattleSceneClipweaveView::bloodImage(EnemyClassKind::Index kind) {
    switch (kind) {
        case EnemyClassKind::Tomato: return bloodTomato;
        case EnemyClassKind::Pumpkin: return bloodPumpkin;
        case EnemyClassKind::Pepper: return bloodPepper;
        case EnemyClassKind::Onion: return bloodOnion;
        case EnemyClassKind::Bean: return bloodBean;
        case EnemyClassKind::MiniBean: return bloodMiniBean;
        case EnemyClassKind::Nasu: return bloodNasu;
        case EnemyClassKind::Bamboo: return bloodBamboo;
        case EnemyClassKind::Romanesca: return bloodRomanesca;
        case EnemyClassKind::Paprika: return bloodPaprika;
    }
    throw std::runtime_error("no blood stain for the enemy kind " + std::to_string(int(kind)));
}

void BattleSceneClipweaveView::makeBloodImages() {
    // In the order of the kinds.
    static const char* const names[] = {Resolver::EnemyTomatoBlood,   Resolver::EnemyPumpkinBlood,
                                        Resolver::EnemyPepperBlood,   Resolver::EnemyOnionBlood,
                                        Resolver::EnemyBeanBlood,     Resolver::EnemyMiniBeanBlood,
                                        Resolver::EnemyNasuBlood,     Resolver::EnemyBambooBlood,
                                        Resolver::BossRomanescaBlood, Resolver::EnemyPaprikaBlood};
    for (int kind = 0; kind < EnemyClassKind::COUNT; ++kind) {
        auto texture = shell.gpuOperator->manager.getTexture(names[kind]);
        if (!texture) throw std::runtime_error(std::string("no atlas holds the stain ") + names[kind]);
        bloodImage(EnemyClassKind::Index(kind)) = platform::gpu::Image::create(texture);
    }
}

// ---- Per frame and the end ------------------------------------------------------------------------

void BattleSceneClipweaveView::draw() {
    // Enemies before the effects: an arrow stuck in an enemy is placed against this draw's enemy.
    shell.drawViews(startAnimeView, shell.lineOfFireView, shell.shotButtonView, timeCountView, shell.playerView,
                    bossGaugeView, cutinAnimeViews, towers, shell.bullets, enemies, explosions, shell.effects,
                    comboEffects, sighterEffects, shell.tapEffects, enemyParts, subEnemies);
}

void BattleSceneClipweaveView::screenShakesView(const platform::geom::Point& offset) {
    shell.wiggleLayer->setPosition(offset.x, offset.y);
}

void BattleSceneClipweaveView::endViews() {
    shell.endViews(cutinAnimeViews, towers, enemies, explosions, comboEffects, sighterEffects, enemyParts, subEnemies,
                   startAnimeView, timeCountView, bossGaugeView, grenadeIconView, gameResultWin, gameResultLose,
                   endlessGameEnd);
}

// ---- The ground -----------------------------------------------------------------------------------

void BattleSceneClipweaveView::addEnemyBlood(const Ptr<effect::EnemyBloodPeek>&, const Ptr<effect::EnemyBlood>& blood) {
    const auto& area = shell.contentsArea;
    auto& stamp = *bloodImage(blood->enemyClassKind);
    const double s = blood->bloodSize * 2 / 100;
    stamp.setScaleX(s * blood->displayReverse);
    stamp.setScaleY(s);
    // No margin here: the stain's corner lies a margin left of and above the stain's point.
    stamp.setPosition(blood->point.x - area.x, blood->point.y - area.y);
    renderTextureFixedBlood->draw(stamp);
}

void BattleSceneClipweaveView::stampEnemyPart(effect::EnemyPartClipweaveView& partView) {
    if (!partView.partsDisplay) return;
    const auto& area = shell.contentsArea;
    // From the shaken layer's space into the textures', whose corner lies at the area's corner
    // less the margin.
    const double dx = -(area.x - RENDER_PADDING), dy = -(area.y - RENDER_PADDING);
    auto& shadow = *partView.shadowDisplay;
    shadow.setPosition(shadow.x() + dx, shadow.y() + dy);
    renderTextureFixedShadow->draw(shadow);
    auto& picture = *partView.partsDisplay;
    picture.setPosition(picture.x() + dx, picture.y() + dy);
    renderTextureFixedParts->draw(picture);
}

// ---- The HUD, the pause window's refresh and the screenshot -----------------------------------

void BattleSceneClipweaveView::inputUpdate() {
    const int64_t now = util::PlatformContext::runtime().clock().nowMicros();
    // A pause is no slow frame: the first frame after it measures from itself.
    if (pauseWindowVisible) {
        lastInputUpdateMicros_.reset();
        return;
    }
    if (lastInputUpdateMicros_ &&
        now - *lastInputUpdateMicros_ > int64_t(BattleScene::LOW_QUALITY_FRAME_GAP_MILLIS) * 1000)
        shell.raise(BattleSceneInput::of(BattleSceneInput::LowQuality));
    lastInputUpdateMicros_ = now;
}

void BattleSceneClipweaveView::changePauseWindowVisible(bool visible) {
    pauseWindowVisible = visible;
    refleshUiVieible();
}

void BattleSceneClipweaveView::changeOmitScreenShotVisible(bool visible) {
    omitScreenShotVisible = visible;
    refleshUiVieible();
}

void BattleSceneClipweaveView::refleshUiVieible() {
    const bool p = pauseWindowVisible, o = omitScreenShotVisible;
    shell.pauseWindow->setVisible(p && o);
    shell.tapLayer->setVisible(o && !p);
    shell.pauseButton->setVisible(o && !p);
    if (gameResultWin) gameResultWin->changeVisible(o);
    if (gameResultLose) gameResultLose->changeVisible(o);
    if (endlessGameEnd) endlessGameEnd->changeVisible(o);
}

std::shared_ptr<platform::image::BitmapData> BattleSceneClipweaveView::captureScreenshot() {
    changeOmitScreenShotVisible(false);
    auto shot = util::ViralUtil::getOptimizedScreenShot(util::PlatformContext::runtime().rendra());
    changeOmitScreenShotVisible(true);
    return shot;
}

BattleSceneViewOrder::Ptr<system::TimeCountViewOrder> BattleSceneClipweaveView::addTimeCount(
    const Ptr<system::TimeCountPeek>& peek, system::TimeCountViewPattern::Index pattern) {
    timeCountView = shell.keep(std::make_shared<system::TimeCountClipweaveView>(shell.uiLayer, peek, pattern));
    return timeCountView;
}

void BattleSceneClipweaveView::addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) {
    shell.addShotButton(peek, button);
}

BattleSceneViewOrder::Ptr<attack::FlickAttackViewOrder> BattleSceneClipweaveView::addFlickAttack(
    const Ptr<attack::FlickAttackPeek>& peek, const Ptr<attack::FlickAttack>& flick) {
    grenadeIconView = shell.keep(std::make_shared<ui::GrenadeIconClipweaveView>(shell.uiLayer, peek, flick));
    return grenadeIconView;
}

void BattleSceneClipweaveView::addBossGauge(const Ptr<ui::BossGaugePeek>& peek, const Ptr<ui::BossGauge>& gauge) {
    bossGaugeView = shell.keep(std::make_shared<ui::BossGaugeClipweaveView>(shell.uiLayer, peek, gauge));
}

// ---- The objects' views ---------------------------------------------------------------------------

BattleSceneViewOrder::Ptr<tower::TowerViewOrder> BattleSceneClipweaveView::addTower(const Ptr<tower::TowerPeek>& peek,
                                                                                    const Ptr<tower::Tower>& tower) {
    return shell.put(towers, peek, std::make_shared<tower::TowerClipweaveView>(shell.lineOfFireLayer, peek, tower));
}

BattleSceneViewOrder::Ptr<effect::PlayerViewOrder> BattleSceneClipweaveView::addPlayer(
    const Ptr<effect::PlayerPeek>& peek, const Ptr<effect::Player>& player) {
    return shell.addPlayer(peek, player);
}

void BattleSceneClipweaveView::addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek,
                                             const Ptr<attack::LineOfFire>& lineOfFire) {
    shell.addLineOfFire(peek, lineOfFire);
}

void BattleSceneClipweaveView::addStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) {
    startAnimeView = shell.keep(std::make_shared<effect::BattleStartAnimeClipweaveView>(animeLayer, peek));
}

void BattleSceneClipweaveView::removeStartAnime(const Ptr<effect::BattleStartAnimePeek>&) {
    shell.removeView(startAnimeView);
    startAnimeView = nullptr;
}

BattleSceneViewOrder::Ptr<enemy::EnemyViewOrder> BattleSceneClipweaveView::addEnemy(const Ptr<enemy::EnemyPeek>& peek,
                                                                                    const Ptr<enemy::Enemy>& enemy) {
    return shell.put(
        enemies, peek,
        std::make_shared<enemy::EnemyClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, enemy));
}

void BattleSceneClipweaveView::removeEnemy(const Ptr<enemy::EnemyPeek>& peek) { shell.remove(enemies, peek); }

BattleSceneViewOrder::Ptr<enemy::EnemyBlockViewOrder> BattleSceneClipweaveView::addEnemyBlock(
    const Ptr<enemy::EnemyBlockPeek>& peek, const Ptr<enemy::EnemyBlock>& block) {
    return shell.put(
        enemies, peek,
        std::make_shared<enemy::EnemyBlockClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, block));
}

void BattleSceneClipweaveView::removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek) { shell.remove(enemies, peek); }

BattleSceneViewOrder::Ptr<enemy::BossViewOrder> BattleSceneClipweaveView::addBoss(const Ptr<enemy::BossPeek>& peek,
                                                                                  const Ptr<enemy::Boss>& boss) {
    return shell.put(enemies, peek,
                     std::make_shared<enemy::BossClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, boss));
}

void BattleSceneClipweaveView::removeBoss(const Ptr<enemy::BossPeek>& peek) { shell.remove(enemies, peek); }

BattleSceneViewOrder::Ptr<enemy::SubEnemyViewOrder> BattleSceneClipweaveView::addSubEnemy(
    const Ptr<enemy::SubEnemyPeek>& peek, const Ptr<enemy::SubEnemy>& subEnemy) {
    const auto& on = shell.bombLayer;
    return shell.put(subEnemies, peek, std::make_shared<enemy::SubEnemyClipweaveView>(on, on, peek, subEnemy));
}

void BattleSceneClipweaveView::removeSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek) { shell.remove(subEnemies, peek); }

void BattleSceneClipweaveView::addEnemyPart(const Ptr<effect::EnemyPartPeek>& peek,
                                            const Ptr<effect::EnemyPart>& part) {
    shell.put(
        enemyParts, peek,
        std::make_shared<effect::EnemyPartClipweaveView>(shell.enemyShadowLayer, shadowLayer, shell.flyingPartsLayer,
                                                         peek, part, shell.gpuOperator, mersenne));
}

void BattleSceneClipweaveView::removeEnemyPart(const Ptr<effect::EnemyPartPeek>& peek) {
    auto view = enemyParts.take(peek);
    if (!view) return;
    stampEnemyPart(*view);
    view->dispose();
}

void BattleSceneClipweaveView::addCutinAnime(const Ptr<effect::CutinAnimePeek>& peek,
                                             const Ptr<effect::CutinAnime>& cutin) {
    // Over the whole battle picture, on the classic layer.
    shell.put(cutinAnimeViews, peek, std::make_shared<effect::CutinAnimeView>(flashLayer, peek, cutin));
}

void BattleSceneClipweaveView::removeCutinAnime(const Ptr<effect::CutinAnimePeek>& peek) {
    shell.remove(cutinAnimeViews, peek);
}

void BattleSceneClipweaveView::addBullet(const Ptr<attack::BulletViewPeek>& peek,
                                         const Ptr<attack::BulletSetup>& setup) {
    shell.addBullet(peek, setup);
}

void BattleSceneClipweaveView::removeBullet(const Ptr<attack::BulletViewPeek>& peek) { shell.removeBullet(peek); }

void BattleSceneClipweaveView::addExplosion(const Ptr<attack::ExplosionViewPeek>& peek,
                                            const Ptr<attack::ExplosionSetup>& setup) {
    shell.put(explosions, peek,
              std::make_shared<attack::ExplosionClipweaveView>(shell.explosionLayer, peek, setup, shell.gpuOperator));
}

void BattleSceneClipweaveView::removeExplosion(const Ptr<attack::ExplosionViewPeek>& peek) {
    shell.remove(explosions, peek);
}

void BattleSceneClipweaveView::addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    shell.addEffect(peek, effect);
}

void BattleSceneClipweaveView::addRifleEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::EffectObject>& effect) {
    shell.addRifleEffect(peek, effect);
}

void BattleSceneClipweaveView::addEventEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::EffectObject>& effect) {
    shell.addEventEffect(peek, effect);
}

void BattleSceneClipweaveView::removeEffect(const Ptr<effect::EffectPeek>& peek) { shell.removeEffect(peek); }

void BattleSceneClipweaveView::addComboEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::ComboEffect>& caption) {
    using Kind = effect::ComboEffectKind;
    const platform::gpu::SpritePtr& on =
        caption->kind == Kind::NiceKill || caption->kind == Kind::GreatKill || caption->kind == Kind::UltraKill
            ? shell.comboBonusLayer
        : caption->kind == Kind::Number || caption->kind == Kind::NumberCombo ? shell.comboLayer
                                                                              : shell.bonusLayer;
    shell.put(comboEffects, peek,
              std::make_shared<effect::ComboEffectClipweaveView>(on, peek, caption, shell.gpuOperator));
}

void BattleSceneClipweaveView::removeComboEffect(const Ptr<effect::EffectPeek>& peek) {
    shell.remove(comboEffects, peek);
}

void BattleSceneClipweaveView::addSighterEffect(const Ptr<effect::SighterEffectPeek>& peek,
                                                const Ptr<effect::SighterEffect>& marker) {
    shell.put(sighterEffects, peek,
              std::make_shared<effect::SighterEffectClipweaveView>(shell.sighterLayer, peek, marker));
}

void BattleSceneClipweaveView::removeSighterEffect(const Ptr<effect::SighterEffectPeek>& peek) {
    shell.remove(sighterEffects, peek);
}

void BattleSceneClipweaveView::addTapEffect(const Ptr<effect::EffectPeek>& peek,
                                            const Ptr<effect::EffectObject>& effect) {
    shell.addTapEffect(peek, effect);
}

void BattleSceneClipweaveView::removeTapEffect(const Ptr<effect::EffectPeek>& peek) { shell.removeTapEffect(peek); }

// ---- The result overlays -------------------------------------------------------------------------

std::function<void()> BattleSceneClipweaveView::button(void (BattleSceneClipweaveView::*clicked)()) {
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    return [self, clicked] {
        if (auto s = self.lock()) ((*s).*clicked)();
    };
}

template <typename Overlay, typename... Values>
void BattleSceneClipweaveView::showResult(std::shared_ptr<Overlay>& shown, void (BattleSceneClipweaveView::*ok)(),
                                          void (BattleSceneClipweaveView::*share)(), const Values&... values) {
    shell.showOverlay(shown, std::make_shared<Overlay>(shell.uiLayer, values..., button(ok), button(share)));
}

void BattleSceneClipweaveView::displayEndlessGameEnd(int32_t endlessStageNowScore, int32_t endlessStageNowHunt,
                                                     int32_t bonusScore) {
    showResult(endlessGameEnd, &BattleSceneClipweaveView::endlessResultOkButtonClick,
               &BattleSceneClipweaveView::endlessResultTweetButtonClick, endlessStageNowScore, endlessStageNowHunt,
               bonusScore);
}

void BattleSceneClipweaveView::updateEndlessGameEnd() { shell.stepOverlay(endlessGameEnd); }

void BattleSceneClipweaveView::removeEndlessGameEnd() { shell.removeOverlay(endlessGameEnd); }

// The defeat shows neither the play count, nor the stage score, nor whether the target was met.
void BattleSceneClipweaveView::displayGameOver(int32_t, int32_t, int32_t playScore, int32_t bonusScore, bool,
                                               const std::string& hint) {
    showResult(gameResultLose, &BattleSceneClipweaveView::gameOverOkButtonClick,
               &BattleSceneClipweaveView::gameOverTweetButtonClick, playScore, bonusScore, hint);
}

void BattleSceneClipweaveView::updateGameOver() { shell.stepOverlay(gameResultLose); }

void BattleSceneClipweaveView::removeGameOver() { shell.removeOverlay(gameResultLose); }

// The play count is the clear time; the stage score the clear score.
void BattleSceneClipweaveView::displayGameClear(int32_t playCount, int32_t stageScore, int32_t bonusScore,
                                                bool playCountNorm) {
    showResult(gameResultWin, &BattleSceneClipweaveView::gameClearOkButtonClick,
               &BattleSceneClipweaveView::gameClearTweetButtonClick, playCount, stageScore, bonusScore, playCountNorm);
}

void BattleSceneClipweaveView::updateGameClear() { shell.stepOverlay(gameResultWin); }

void BattleSceneClipweaveView::removeGameClear() { shell.removeOverlay(gameResultWin); }

void BattleSceneClipweaveView::endlessResultOkButtonClick() { shell.raise(ok<gameResult::EndlessGameEndSceneInput>()); }

void BattleSceneClipweaveView::endlessResultTweetButtonClick() {
    shell.raise(share<gameResult::EndlessGameEndSceneInput>());
}

void BattleSceneClipweaveView::gameOverOkButtonClick() { shell.raise(ok<gameResult::GameOverSceneInput>()); }

void BattleSceneClipweaveView::gameOverTweetButtonClick() { shell.raise(share<gameResult::GameOverSceneInput>()); }

void BattleSceneClipweaveView::gameClearOkButtonClick() { shell.raise(ok<gameResult::GameClearSceneInput>()); }

void BattleSceneClipweaveView::gameClearTweetButtonClick() { shell.raise(share<gameResult::GameClearSceneInput>()); }

}  // namespace sproutfall::scene::battle
