#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"

#include <cmath>
#include <stdexcept>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"
#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimeClipweaveView.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"
#include "sproutfall/scene/battle/effect/Player.h"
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
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/ViralUtil.h"

namespace sproutfall::scene::battle {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using enemy::EnemyClassKind;
using lattix::core::GearDispatcherKind;
using platform::geom::Matrix;
using platform::gpu::Image;
using platform::gpu::Sprite;
using platform::gpu::SpritePtr;
using platform::gpu::TouchEvent;
using platform::gpu::TouchPhase;
using util::PlatformContext;

LATTIX_GEAR_META_TABLE(BattleSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("generalContainer", &BattleSceneClipweaveView::generalContainer),
                       M::absorb("globalStatus", &BattleSceneClipweaveView::globalStatus),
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

namespace {
platform::gpu::RenderDevice& device() { return PlatformContext::runtime().rendra().device(); }
}  // namespace

BattleSceneClipweaveView::BattleSceneClipweaveView() = default;

// ---- Start ----------------------------------------------------------------------------------------

void BattleSceneClipweaveView::diffusible(lattix::core::GearDiffuseTool& tool) {
    gpuOperator = generalContainer->gpuOperator;
    if (!gpuOperator) throw std::runtime_error("バトルのビューに表示ビルダーがありません");
    gpuOperator->initialize();
    tool.diffuse<clipweave::display::ExtendedGpuOperator>(gpuOperator);
    // The first task registered, so the last to run: whatever is still pooled goes then.
    auto builder = gpuOperator;
    gear.disposeTask([builder] { builder->disposeObjects(); }, LATTIX_POS);
}

SpritePtr BattleSceneClipweaveView::makeLayer(const SpritePtr& parent, bool touchable) {
    auto sprite = Sprite::create();
    sprite->setTouchable(touchable);
    parent->addChild(sprite);
    gear.disposeTask([sprite] { sprite->removeFromParent(true); }, LATTIX_POS);
    return sprite;
}

void BattleSceneClipweaveView::makeGroundTexture(std::shared_ptr<platform::gpu::RenderTexture>& texture,
                                                 platform::gpu::ImagePtr& image) {
    const auto& area = contentsArea;
    texture = platform::gpu::RenderTexture::create(device(), int(area.width) + 2 * RENDER_PADDING,
                                                   BACK_HEIGHT + 2 * RENDER_PADDING);
    texture->clear();
    gear.disposeTask([&texture] { texture = nullptr; }, LATTIX_POS);
    image = Image::create(texture);
    image->setTouchable(false);
    image->setPosition(area.x - RENDER_PADDING, area.y - RENDER_PADDING);
    wiggleLayer->addChild(image);
    auto shown = image;
    gear.disposeTask([shown] { shown->removeFromParent(true); }, LATTIX_POS);
}

void BattleSceneClipweaveView::putScenery(const char* key, const SpritePtr& on, double x, double y) {
    auto builder = gpuOperator;
    auto clip = builder->getObject(key);
    gear.disposeTask([builder, key, clip] { builder->releaseObject(key, clip); }, LATTIX_POS);
    clip->setVisible(true);
    clip->setPosition(x, y);
    on->addChild(clip);
}

void BattleSceneClipweaveView::run() {
    if (!globalStatus->contentsArea) throw std::runtime_error("バトルのビューの前に表示領域が決まっていません");
    contentsArea = *globalStatus->contentsArea;
    cutinAnimeViews.clear();
    towers.clear();
    enemies.clear();
    bullets.clear();
    explosions.clear();
    effects.clear();
    comboEffects.clear();
    sighterEffects.clear();
    tapEffects.clear();
    enemyParts.clear();
    subEnemies.clear();

    wiggleLayer = makeLayer(layer, false);
    makeGroundTexture(renderTextureFixedBlood, imageFixedBlood);
    makeGroundTexture(renderTextureFixedShadow, imageFixedShadow);
    makeGroundTexture(renderTextureFixedParts, imageFixedParts);
    shadowLayer = makeLayer(wiggleLayer);
    enemyShadowLayer = makeLayer(wiggleLayer);
    entityLayer = makeLayer(wiggleLayer);
    flyingPartsLayer = makeLayer(wiggleLayer);
    explosionLayer = makeLayer(wiggleLayer);
    wallLayer = makeLayer(wiggleLayer);
    bulletLayer = makeLayer(wiggleLayer);
    rifleLayer = makeLayer(wiggleLayer);
    lineOfFireLayer = makeLayer(wiggleLayer);
    bombLayer = makeLayer(wiggleLayer);
    treeLayer = makeLayer(wiggleLayer);
    eventLayer = makeLayer(wiggleLayer);
    sighterLayer = makeLayer(wiggleLayer);
    bonusLayer = makeLayer(layer);
    comboLayer = makeLayer(layer);
    comboBonusLayer = makeLayer(layer);
    uiLayer = makeLayer(layer);
    animeLayer = makeLayer(layer);
    tapLayer = makeLayer(layer);

    // The field is stamped once into the bottom texture, its origin at the shaken layer's origin.
    const auto& area = contentsArea;
    auto builder = gpuOperator;
    auto field = builder->getObject(FIELD_KEY);
    gear.disposeTask([builder, field] { builder->releaseObject(FIELD_KEY, field); }, LATTIX_POS);
    field->setVisible(true);
    renderTextureFixedBlood->draw(*field, Matrix::translation(-area.x + RENDER_PADDING, -area.y + RENDER_PADDING));

    putScenery(WALL_KEY, wallLayer, 0, 545);
    putScenery(TREE1_KEY, treeLayer, 0, 645);
    putScenery(TREE2_KEY, treeLayer, 361, 626);

    auto stage = PlatformContext::runtime().rendra().stagePtr();
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    touchListenerId_ = stage->addEventListener(TouchEvent::TOUCH, [self](platform::runtime::Event& e) {
        if (auto s = self.lock()) s->onTouch(static_cast<TouchEvent&>(e));
    });
    std::weak_ptr<platform::gpu::Stage> weakStage = stage;
    const auto id = touchListenerId_;
    gear.disposeTask(
        [weakStage, id] {
            if (auto st = weakStage.lock()) st->removeEventListener(TouchEvent::TOUCH, id);
        },
        LATTIX_POS);

    shotButtonRailView = std::make_shared<ui::ShotButtonRailClipweaveView>(uiLayer);
    gear.addChild(shotButtonRailView, LATTIX_POS);
    makePauseButton();
    makePauseWindow();
    setupBackKey();
    makeBloodImages();
    // Registered last, so it runs first at disposal.
    gear.disposeTask([this] { endViews(); }, LATTIX_POS);
}

platform::gpu::ButtonPtr BattleSceneClipweaveView::makeButton(const std::string& up, const std::string& down, double x,
                                                              double y, std::function<void()> onTriggered) {
    auto upTexture = gpuOperator->manager.getTexture(up);
    auto downTexture = gpuOperator->manager.getTexture(down);
    if (!upTexture || !downTexture) throw std::runtime_error("no atlas holds the button textures " + up);
    auto button = platform::gpu::Button::create(upTexture, downTexture);
    button->setPosition(x, y);
    button->addEventListener(platform::gpu::Button::TRIGGERED,
                             [action = std::move(onTriggered)](platform::runtime::Event&) { action(); });
    return button;
}

void BattleSceneClipweaveView::makePauseButton() {
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    pauseButton = makeButton(Resolver::PauseButtonTexture1, Resolver::PauseButtonTexture2, PAUSE_BUTTON_POINT.x,
                             PAUSE_BUTTON_POINT.y, [self] {
                                 if (auto s = self.lock()) s->pauseButtonClicked();
                             });
    uiLayer->addChild(pauseButton);
    auto button = pauseButton;
    gear.disposeTask([button] { button->removeFromParent(true); }, LATTIX_POS);
}

void BattleSceneClipweaveView::makePauseWindow() {
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    auto on = [self](void (BattleSceneClipweaveView::*clicked)()) {
        return [self, clicked] {
            if (auto s = self.lock()) ((*s).*clicked)();
        };
    };
    pauseWindow = Sprite::create();
    pauseWindow->setVisible(false);
    const auto& area = contentsArea;
    auto dim =
        Image::create(platform::gpu::Texture::fromColor(device(), int(area.width), int(area.height), PAUSE_DIM_COLOR));
    dim->setSmoothing(false);
    dim->setPosition(area.x, area.y);
    pauseWindow->addChild(dim);
    auto message = gpuOperator->manager.getTexture(Resolver::GameStopMsgTexture);
    if (!message) throw std::runtime_error("no atlas holds the pause window's message");
    auto text = Image::create(message);
    text->setPosition(45, 299);
    pauseWindow->addChild(text);
    pauseWindow->addChild(makeButton(Resolver::GameStopYesTexture1, Resolver::GameStopYesTexture2, 113, 447,
                                     on(&BattleSceneClipweaveView::quitGameButtonClicked)));
    pauseWindow->addChild(makeButton(Resolver::GameStopNoTexture1, Resolver::GameStopNoTexture2, 270, 447,
                                     on(&BattleSceneClipweaveView::resumeButtonClicked)));
    pauseWindow->addChild(makeButton(Resolver::ShareButtonTexture1, Resolver::ShareButtonTexture2, 175, 543,
                                     on(&BattleSceneClipweaveView::shareButtonClicked)));
    uiLayer->addChild(pauseWindow);
    auto window = pauseWindow;
    gear.disposeTask([window] { window->removeFromParent(true); }, LATTIX_POS);
}

void BattleSceneClipweaveView::setupBackKey() {
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    backKeyAction = std::make_shared<device::BackKeyAction>([self] {
        if (auto s = self.lock()) s->raise(BattleSceneInput::of(BattleSceneInput::Pause));
    });
    gear.disposeTask(
        [this] {
            backKeyAction->dispose();
            backKeyAction = nullptr;
        },
        LATTIX_POS);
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
        auto texture = gpuOperator->manager.getTexture(names[kind]);
        if (!texture) throw std::runtime_error(std::string("no atlas holds the stain ") + names[kind]);
        bloodImage(EnemyClassKind::Index(kind)) = Image::create(texture);
    }
}

// ---- Per frame ------------------------------------------------------------------------------------

void BattleSceneClipweaveView::inputUpdate() {
    const int64_t now = PlatformContext::runtime().clock().nowMicros();
    // A pause is no slow frame: the first frame after it measures from itself.
    if (pauseWindowVisible) {
        lastInputUpdateMicros_.reset();
        return;
    }
    if (lastInputUpdateMicros_ &&
        now - *lastInputUpdateMicros_ > int64_t(BattleScene::LOW_QUALITY_FRAME_GAP_MILLIS) * 1000)
        raise(BattleSceneInput::of(BattleSceneInput::LowQuality));
    lastInputUpdateMicros_ = now;
}

void BattleSceneClipweaveView::draw() {
    ++frame;
    if (startAnimeView) startAnimeView->draw();
    if (lineOfFireView) lineOfFireView->draw();
    if (shotButtonView) shotButtonView->draw();
    if (timeCountView) timeCountView->draw();
    if (playerView) playerView->draw();
    if (bossGaugeView) bossGaugeView->draw();
    cutinAnimeViews.each([](effect::CutinAnimeView& v) { v.draw(); });
    towers.each([](tower::TowerClipweaveView& v) { v.draw(); });
    bullets.each([](attack::BulletClipweaveView& v) { v.draw(); });
    // Before the effects: an arrow stuck in an enemy is placed against this draw's enemy.
    enemies.each([](enemy::HitAreaObjectView& v) { v.draw(); });
    explosions.each([](attack::ExplosionClipweaveView& v) { v.draw(); });
    effects.each([](effect::EffectObjectClipweaveView& v) { v.draw(); });
    comboEffects.each([](effect::ComboEffectClipweaveView& v) { v.draw(); });
    sighterEffects.each([](effect::SighterEffectClipweaveView& v) { v.draw(); });
    tapEffects.each([](effect::TapEffectClipweaveView& v) { v.draw(); });
    enemyParts.each([](effect::EnemyPartClipweaveView& v) { v.draw(); });
    subEnemies.each([](enemy::SubEnemyClipweaveView& v) { v.draw(); });
    sortEntityLayer();
}

void BattleSceneClipweaveView::sortEntityLayer() {
    // By drawn y, nearer the village in front; a stable sort keeps the order of equal ones.
    entityLayer->sortChildren([](const platform::gpu::DisplayObject& a, const platform::gpu::DisplayObject& b) {
        return a.y() < b.y() ? -1 : (b.y() < a.y() ? 1 : 0);
    });
}

void BattleSceneClipweaveView::screenShakesView(const platform::geom::Point& offset) {
    wiggleLayer->setPosition(offset.x, offset.y);
}

// ---- Touches and the pause controls --------------------------------------------------------------

void BattleSceneClipweaveView::raise(const lattix::util::EnumValue& input) { hook->viewInput(input, LATTIX_POS); }

void BattleSceneClipweaveView::onTouch(TouchEvent& event) {
    event.stopPropagation();
    if (frame < TOUCH_START_FRAME) return;
    auto* stage = PlatformContext::runtime().rendra().stagePtr().get();
    const platform::gpu::Touch* touch = event.getTouch(*stage);
    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began:
            raise(BattleSceneInput::mouseDown(touch->getLocation(*layer)));
            raise(BattleSceneInput::mouseDrag(touch->getLocation(*layer)));
            break;
        case TouchPhase::Moved: raise(BattleSceneInput::mouseDrag(touch->getLocation(*layer))); break;
        case TouchPhase::Ended: raise(BattleSceneInput::of(BattleSceneInput::MouseUp)); break;
        default: break;
    }
}

void BattleSceneClipweaveView::pauseButtonClicked() {
    tapLayer->setVisible(false);
    raise(BattleSceneInput::of(BattleSceneInput::Pause));
}

void BattleSceneClipweaveView::quitGameButtonClicked() { raise(BattleSceneInput::of(BattleSceneInput::QuitGame)); }

void BattleSceneClipweaveView::resumeButtonClicked() {
    tapLayer->setVisible(true);
    raise(BattleSceneInput::of(BattleSceneInput::Resume));
}

void BattleSceneClipweaveView::shareButtonClicked() { raise(BattleSceneInput::of(BattleSceneInput::PauseShare)); }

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
    pauseWindow->setVisible(p && o);
    tapLayer->setVisible(o && !p);
    pauseButton->setVisible(o && !p);
    if (gameResultWin) gameResultWin->changeVisible(o);
    if (gameResultLose) gameResultLose->changeVisible(o);
    if (endlessGameEnd) endlessGameEnd->changeVisible(o);
}

std::shared_ptr<platform::image::BitmapData> BattleSceneClipweaveView::captureScreenshot() {
    changeOmitScreenShotVisible(false);
    auto shot = util::ViralUtil::getOptimizedScreenShot(PlatformContext::runtime().rendra());
    changeOmitScreenShotVisible(true);
    return shot;
}

// ---- The objects' views ---------------------------------------------------------------------------

void BattleSceneClipweaveView::removeView(const std::shared_ptr<lattix::core::GearHolderImpl>& view) {
    if (view && view->gear.phase() != lattix::core::GearPhase::Dispose) gear.removeChild(*view);
}

void BattleSceneClipweaveView::endViews() {
    std::vector<lattix::core::GearHolderPtr> children = gear.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto& child = (*it)->gearOutside().getImplement();
        if (child.phase() != lattix::core::GearPhase::Dispose) gear.removeChild(**it);
    }
    explosions.each([](attack::ExplosionClipweaveView& v) { v.dispose(); });
    comboEffects.each([](effect::ComboEffectClipweaveView& v) { v.dispose(); });
    enemyParts.each([](effect::EnemyPartClipweaveView& v) { v.dispose(); });
    cutinAnimeViews.clear();
    towers.clear();
    enemies.clear();
    bullets.clear();
    explosions.clear();
    effects.clear();
    comboEffects.clear();
    sighterEffects.clear();
    tapEffects.clear();
    enemyParts.clear();
    subEnemies.clear();
    startAnimeView = nullptr;
    lineOfFireView = nullptr;
    shotButtonView = nullptr;
    timeCountView = nullptr;
    playerView = nullptr;
    bossGaugeView = nullptr;
    grenadeIconView = nullptr;
    shotButtonRailView = nullptr;
    gameResultWin = nullptr;
    gameResultLose = nullptr;
    endlessGameEnd = nullptr;
}

BattleSceneViewOrder::Ptr<tower::TowerViewOrder> BattleSceneClipweaveView::addTower(const Ptr<tower::TowerPeek>& peek,
                                                                                    const Ptr<tower::Tower>& tower) {
    auto view = std::make_shared<tower::TowerClipweaveView>(lineOfFireLayer, peek, tower);
    gear.addChild(view, LATTIX_POS);
    towers.put(peek, view);
    return view;
}

BattleSceneViewOrder::Ptr<system::TimeCountViewOrder> BattleSceneClipweaveView::addTimeCount(
    const Ptr<system::TimeCountPeek>& peek, system::TimeCountViewPattern::Index pattern) {
    timeCountView = std::make_shared<system::TimeCountClipweaveView>(uiLayer, peek, pattern);
    gear.addChild(timeCountView, LATTIX_POS);
    return timeCountView;
}

void BattleSceneClipweaveView::addTapEffect(const Ptr<effect::EffectPeek>& peek,
                                            const Ptr<effect::EffectObject>& effect) {
    auto view = std::make_shared<effect::TapEffectClipweaveView>(tapLayer, peek, effect);
    gear.addChild(view, LATTIX_POS);
    tapEffects.put(peek, view);
}

void BattleSceneClipweaveView::removeTapEffect(const Ptr<effect::EffectPeek>& peek) {
    removeView(tapEffects.take(peek));
}

BattleSceneViewOrder::Ptr<enemy::SubEnemyViewOrder> BattleSceneClipweaveView::addSubEnemy(
    const Ptr<enemy::SubEnemyPeek>& peek, const Ptr<enemy::SubEnemy>& subEnemy) {
    auto view = std::make_shared<enemy::SubEnemyClipweaveView>(bombLayer, bombLayer, peek, subEnemy);
    gear.addChild(view, LATTIX_POS);
    subEnemies.put(peek, view);
    return view;
}

void BattleSceneClipweaveView::removeSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek) {
    removeView(subEnemies.take(peek));
}

void BattleSceneClipweaveView::addStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) {
    startAnimeView = std::make_shared<effect::BattleStartAnimeClipweaveView>(animeLayer, peek);
    gear.addChild(startAnimeView, LATTIX_POS);
}

void BattleSceneClipweaveView::removeStartAnime(const Ptr<effect::BattleStartAnimePeek>&) {
    removeView(startAnimeView);
    startAnimeView = nullptr;
}

void BattleSceneClipweaveView::addSighterEffect(const Ptr<effect::SighterEffectPeek>& peek,
                                                const Ptr<effect::SighterEffect>& marker) {
    auto view = std::make_shared<effect::SighterEffectClipweaveView>(sighterLayer, peek, marker);
    gear.addChild(view, LATTIX_POS);
    sighterEffects.put(peek, view);
}

void BattleSceneClipweaveView::removeSighterEffect(const Ptr<effect::SighterEffectPeek>& peek) {
    removeView(sighterEffects.take(peek));
}

void BattleSceneClipweaveView::addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) {
    shotButtonView = std::make_shared<ui::ShotButtonClipweaveView>(uiLayer, peek, button);
    gear.addChild(shotButtonView, LATTIX_POS);
}

void BattleSceneClipweaveView::addEffectOn(const SpritePtr& on, const Ptr<effect::EffectPeek>& peek,
                                           const Ptr<effect::EffectObject>& effect) {
    // A held effect draws inside the view of what holds it, when that has a view.
    std::shared_ptr<enemy::HitAreaObjectView> holder;
    if (auto held = effect->holdHitAreaObject.lock()) holder = enemies.find(held);
    auto view = std::make_shared<effect::EffectObjectClipweaveView>(on, peek, effect, holder);
    gear.addChild(view, LATTIX_POS);
    effects.put(peek, view);
}

void BattleSceneClipweaveView::addRifleEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::EffectObject>& effect) {
    addEffectOn(rifleLayer, peek, effect);
}

void BattleSceneClipweaveView::addEventEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::EffectObject>& effect) {
    addEffectOn(eventLayer, peek, effect);
}

void BattleSceneClipweaveView::addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    addEffectOn(explosionLayer, peek, effect);
}

void BattleSceneClipweaveView::removeEffect(const Ptr<effect::EffectPeek>& peek) { removeView(effects.take(peek)); }

BattleSceneViewOrder::Ptr<effect::PlayerViewOrder> BattleSceneClipweaveView::addPlayer(
    const Ptr<effect::PlayerPeek>& peek, const Ptr<effect::Player>& player) {
    playerView = std::make_shared<effect::PlayerClipweaveView>(lineOfFireLayer, peek, player);
    gear.addChild(playerView, LATTIX_POS);
    return playerView;
}

void BattleSceneClipweaveView::addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek,
                                             const Ptr<attack::LineOfFire>& lineOfFire) {
    lineOfFireView = std::make_shared<attack::LineOfFireClipweaveView>(lineOfFireLayer, peek, lineOfFire);
    gear.addChild(lineOfFireView, LATTIX_POS);
}

BattleSceneViewOrder::Ptr<attack::FlickAttackViewOrder> BattleSceneClipweaveView::addFlickAttack(
    const Ptr<attack::FlickAttackPeek>& peek, const Ptr<attack::FlickAttack>& flick) {
    grenadeIconView = std::make_shared<ui::GrenadeIconClipweaveView>(uiLayer, peek, flick);
    gear.addChild(grenadeIconView, LATTIX_POS);
    return grenadeIconView;
}

void BattleSceneClipweaveView::addExplosion(const Ptr<attack::ExplosionViewPeek>& peek,
                                            const Ptr<attack::ExplosionSetup>& setup) {
    explosions.put(peek, std::make_shared<attack::ExplosionClipweaveView>(explosionLayer, peek, setup, gpuOperator));
}

void BattleSceneClipweaveView::removeExplosion(const Ptr<attack::ExplosionViewPeek>& peek) {
    if (auto view = explosions.take(peek)) view->dispose();
}

void BattleSceneClipweaveView::addEnemyPart(const Ptr<effect::EnemyPartPeek>& peek,
                                            const Ptr<effect::EnemyPart>& part) {
    enemyParts.put(peek, std::make_shared<effect::EnemyPartClipweaveView>(
                             enemyShadowLayer, shadowLayer, flyingPartsLayer, peek, part, gpuOperator, mersenne));
}

void BattleSceneClipweaveView::removeEnemyPart(const Ptr<effect::EnemyPartPeek>& peek) {
    auto view = enemyParts.take(peek);
    if (!view) return;
    stampEnemyPart(*view);
    view->dispose();
}

void BattleSceneClipweaveView::stampEnemyPart(effect::EnemyPartClipweaveView& partView) {
    if (!partView.partsDisplay) return;
    const auto& area = contentsArea;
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

void BattleSceneClipweaveView::addEnemyBlood(const Ptr<effect::EnemyBloodPeek>&, const Ptr<effect::EnemyBlood>& blood) {
    const auto& area = contentsArea;
    auto& stamp = *bloodImage(blood->enemyClassKind);
    const double s = blood->bloodSize * 2 / 100;
    stamp.setScaleX(s * blood->displayReverse);
    stamp.setScaleY(s);
    // No margin here: the stain's corner lies a margin left of and above the stain's point.
    stamp.setPosition(blood->point.x - area.x, blood->point.y - area.y);
    renderTextureFixedBlood->draw(stamp);
}

BattleSceneViewOrder::Ptr<enemy::EnemyBlockViewOrder> BattleSceneClipweaveView::addEnemyBlock(
    const Ptr<enemy::EnemyBlockPeek>& peek, const Ptr<enemy::EnemyBlock>& block) {
    auto view = std::make_shared<enemy::EnemyBlockClipweaveView>(enemyShadowLayer, entityLayer, peek, block);
    gear.addChild(view, LATTIX_POS);
    enemies.put(peek, view);
    return view;
}

void BattleSceneClipweaveView::removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek) {
    removeView(std::dynamic_pointer_cast<lattix::core::GearHolderImpl>(enemies.take(peek)));
}

BattleSceneViewOrder::Ptr<enemy::EnemyViewOrder> BattleSceneClipweaveView::addEnemy(const Ptr<enemy::EnemyPeek>& peek,
                                                                                    const Ptr<enemy::Enemy>& enemy) {
    auto view = std::make_shared<enemy::EnemyClipweaveView>(enemyShadowLayer, entityLayer, peek, enemy);
    gear.addChild(view, LATTIX_POS);
    enemies.put(peek, view);
    return view;
}

void BattleSceneClipweaveView::removeEnemy(const Ptr<enemy::EnemyPeek>& peek) {
    removeView(std::dynamic_pointer_cast<lattix::core::GearHolderImpl>(enemies.take(peek)));
}

BattleSceneViewOrder::Ptr<enemy::BossViewOrder> BattleSceneClipweaveView::addBoss(const Ptr<enemy::BossPeek>& peek,
                                                                                  const Ptr<enemy::Boss>& boss) {
    auto view = std::make_shared<enemy::BossClipweaveView>(enemyShadowLayer, entityLayer, peek, boss);
    gear.addChild(view, LATTIX_POS);
    enemies.put(peek, view);
    return view;
}

void BattleSceneClipweaveView::removeBoss(const Ptr<enemy::BossPeek>& peek) {
    removeView(std::dynamic_pointer_cast<lattix::core::GearHolderImpl>(enemies.take(peek)));
}

void BattleSceneClipweaveView::addCutinAnime(const Ptr<effect::CutinAnimePeek>& peek,
                                             const Ptr<effect::CutinAnime>& cutin) {
    // Over the whole battle picture, on the classic layer.
    auto view = std::make_shared<effect::CutinAnimeView>(flashLayer, peek, cutin);
    gear.addChild(view, LATTIX_POS);
    cutinAnimeViews.put(peek, view);
}

void BattleSceneClipweaveView::removeCutinAnime(const Ptr<effect::CutinAnimePeek>& peek) {
    removeView(cutinAnimeViews.take(peek));
}

void BattleSceneClipweaveView::addComboEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::ComboEffect>& caption) {
    using Kind = effect::ComboEffectKind;
    const SpritePtr& on =
        caption->kind == Kind::NiceKill || caption->kind == Kind::GreatKill || caption->kind == Kind::UltraKill
            ? comboBonusLayer
        : caption->kind == Kind::Number || caption->kind == Kind::NumberCombo ? comboLayer
                                                                              : bonusLayer;
    comboEffects.put(peek, std::make_shared<effect::ComboEffectClipweaveView>(on, peek, caption, gpuOperator));
}

void BattleSceneClipweaveView::removeComboEffect(const Ptr<effect::EffectPeek>& peek) {
    if (auto view = comboEffects.take(peek)) view->dispose();
}

void BattleSceneClipweaveView::addBullet(const Ptr<attack::BulletViewPeek>& peek,
                                         const Ptr<attack::BulletSetup>& setup) {
    auto view = std::make_shared<attack::BulletClipweaveView>(bulletLayer, peek, setup);
    gear.addChild(view, LATTIX_POS);
    bullets.put(peek, view);
}

void BattleSceneClipweaveView::removeBullet(const Ptr<attack::BulletViewPeek>& peek) { removeView(bullets.take(peek)); }

void BattleSceneClipweaveView::addBossGauge(const Ptr<ui::BossGaugePeek>& peek, const Ptr<ui::BossGauge>& gauge) {
    bossGaugeView = std::make_shared<ui::BossGaugeClipweaveView>(uiLayer, peek, gauge);
    gear.addChild(bossGaugeView, LATTIX_POS);
}

// ---- Result overlays ------------------------------------------------------------------------------

void BattleSceneClipweaveView::displayEndlessGameEnd(int32_t endlessStageNowScore, int32_t endlessStageNowHunt,
                                                     int32_t bonusScore) {
    tapLayer->setVisible(false);
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    endlessGameEnd = std::make_shared<EndlessGameResultClipweaveView>(
        uiLayer, endlessStageNowScore, endlessStageNowHunt, bonusScore,
        [self] {
            if (auto s = self.lock()) s->endlessResultOkButtonClick();
        },
        [self] {
            if (auto s = self.lock()) s->endlessResultTweetButtonClick();
        });
    gear.addChild(endlessGameEnd, LATTIX_POS);
}

void BattleSceneClipweaveView::updateEndlessGameEnd() {
    if (endlessGameEnd) endlessGameEnd->draw();
}

void BattleSceneClipweaveView::removeEndlessGameEnd() {
    removeView(endlessGameEnd);
    // The refresh reaches only an overlay that is still shown.
    endlessGameEnd = nullptr;
}

void BattleSceneClipweaveView::displayGameOver(int32_t, int32_t, int32_t playScore, int32_t bonusScore, bool,
                                               const std::string& hint) {
    tapLayer->setVisible(false);
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    gameResultLose = std::make_shared<GameResultLoseClipweaveView>(
        uiLayer, playScore, bonusScore, hint,
        [self] {
            if (auto s = self.lock()) s->gameOverOkButtonClick();
        },
        [self] {
            if (auto s = self.lock()) s->gameOverTweetButtonClick();
        });
    gear.addChild(gameResultLose, LATTIX_POS);
}

void BattleSceneClipweaveView::updateGameOver() {
    if (gameResultLose) gameResultLose->draw();
}

void BattleSceneClipweaveView::removeGameOver() {
    removeView(gameResultLose);
    gameResultLose = nullptr;
}

void BattleSceneClipweaveView::displayGameClear(int32_t playCount, int32_t stageScore, int32_t bonusScore,
                                                bool playCountNorm) {
    tapLayer->setVisible(false);
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    gameResultWin = std::make_shared<GameResultWinClipweaveView>(
        uiLayer, playCount, stageScore, bonusScore, playCountNorm,
        [self] {
            if (auto s = self.lock()) s->gameClearOkButtonClick();
        },
        [self] {
            if (auto s = self.lock()) s->gameClearTweetButtonClick();
        });
    gear.addChild(gameResultWin, LATTIX_POS);
}

void BattleSceneClipweaveView::updateGameClear() {
    if (gameResultWin) gameResultWin->draw();
}

void BattleSceneClipweaveView::removeGameClear() {
    removeView(gameResultWin);
    gameResultWin = nullptr;
}

void BattleSceneClipweaveView::endlessResultOkButtonClick() {
    raise(gameResult::EndlessGameEndSceneInput::of(gameResult::EndlessGameEndSceneInput::ChangeStageSelectSceneButton));
}

void BattleSceneClipweaveView::endlessResultTweetButtonClick() {
    raise(gameResult::EndlessGameEndSceneInput::of(gameResult::EndlessGameEndSceneInput::TweetButton));
}

void BattleSceneClipweaveView::gameOverOkButtonClick() {
    raise(gameResult::GameOverSceneInput::of(gameResult::GameOverSceneInput::ChangeStageSelectSceneButton));
}

void BattleSceneClipweaveView::gameOverTweetButtonClick() {
    raise(gameResult::GameOverSceneInput::of(gameResult::GameOverSceneInput::TweetButton));
}

void BattleSceneClipweaveView::gameClearOkButtonClick() {
    raise(gameResult::GameClearSceneInput::of(gameResult::GameClearSceneInput::ChangeStageSelectSceneButton));
}

void BattleSceneClipweaveView::gameClearTweetButtonClick() {
    raise(gameResult::GameClearSceneInput::of(gameResult::GameClearSceneInput::TweetButton));
}

}  // namespace sproutfall::scene::battle
