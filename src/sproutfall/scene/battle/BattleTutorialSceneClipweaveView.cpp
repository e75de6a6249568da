#include "sproutfall/scene/battle/BattleTutorialSceneClipweaveView.h"

#include <stdexcept>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/TutorialEndClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/TutorialEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyClipweaveView.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"
#include "sproutfall/scene/gameResult/TutorialEndSceneInput.h"
#include "sproutfall/ui/EmbeddedPictures.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::battle {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using platform::geom::Matrix;
using platform::gpu::Image;
using platform::gpu::Sprite;
using platform::gpu::SpritePtr;
using platform::gpu::TouchEvent;
using platform::gpu::TouchPhase;
using util::PlatformContext;

LATTIX_GEAR_META_TABLE(BattleTutorialSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("generalContainer", &BattleTutorialSceneClipweaveView::generalContainer),
                       M::absorb("globalStatus", &BattleTutorialSceneClipweaveView::globalStatus),
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &BattleTutorialSceneClipweaveView::diffusible),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &BattleTutorialSceneClipweaveView::run),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &BattleTutorialSceneClipweaveView::draw))

namespace {
platform::gpu::RenderDevice& device() { return PlatformContext::runtime().rendra().device(); }
}  // namespace

BattleTutorialSceneClipweaveView::BattleTutorialSceneClipweaveView() = default;

// ---- Start ----------------------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::diffusible(lattix::core::GearDiffuseTool& tool) {
    gpuOperator = generalContainer->gpuOperator;
    if (!gpuOperator) throw std::runtime_error("バトルのビューに表示ビルダーがありません");
    gpuOperator->initialize();
    tool.diffuse<clipweave::display::ExtendedGpuOperator>(gpuOperator);
    // The first task registered, so the last to run: whatever is still pooled goes then.
    auto builder = gpuOperator;
    gear.disposeTask([builder] { builder->disposeObjects(); }, LATTIX_POS);
}

SpritePtr BattleTutorialSceneClipweaveView::makeLayer(const SpritePtr& parent, bool touchable) {
    auto sprite = Sprite::create();
    sprite->setTouchable(touchable);
    parent->addChild(sprite);
    gear.disposeTask([sprite] { sprite->removeFromParent(true); }, LATTIX_POS);
    return sprite;
}

std::shared_ptr<platform::gpu::RenderTexture> BattleTutorialSceneClipweaveView::makeGroundTexture() {
    const auto& area = contentsArea;
    auto texture = platform::gpu::RenderTexture::create(device(), int(area.width) + 2 * RENDER_PADDING,
                                                        int(area.height) + 2 * RENDER_PADDING);
    texture->clear();
    auto image = Image::create(texture);
    image->setTouchable(false);
    image->setPosition(area.x - RENDER_PADDING, area.y - RENDER_PADDING);
    wiggleLayer->addChild(image);
    gear.disposeTask([image] { image->removeFromParent(true); }, LATTIX_POS);
    return texture;
}

void BattleTutorialSceneClipweaveView::drawField() {
    auto picture = sproutfall::ui::EmbeddedPictures().picture(FIELD_PICTURE);
    if (!picture)
        throw std::runtime_error(std::string("the embedded picture is missing: ") +
                                 sproutfall::ui::EmbeddedPictures::ITEM_PREFIX + FIELD_PICTURE);
    fieldTexture = platform::gpu::Texture::fromBitmap(device(), picture);
    // Drawn once into the bottom texture, whose corner lies a margin above and left of the area's.
    auto field = Image::create(fieldTexture);
    field->setPivotY(FIELD_PIVOT_Y);
    const auto& area = contentsArea;
    field->setPosition(FIELD_LEFT - area.x + RENDER_PADDING, FIELD_TOP + FIELD_PIVOT_Y - area.y + RENDER_PADDING);
    backgroundLayer->draw(*field);
}

void BattleTutorialSceneClipweaveView::run() {
    if (!globalStatus->contentsArea) throw std::runtime_error("バトルのビューの前に表示領域が決まっていません");
    contentsArea = *globalStatus->contentsArea;
    enemies.clear();
    bullets.clear();
    effects.clear();
    tutorialEffects.clear();
    tapEffects.clear();

    wiggleLayer = makeLayer(layer, false);
    backgroundLayer = makeGroundTexture();
    shadowLayer = makeGroundTexture();
    enemyShadowLayer = makeLayer(wiggleLayer);
    partsLayer = makeGroundTexture();
    entityLayer = makeLayer(wiggleLayer);
    flyingPartsLayer = makeLayer(wiggleLayer);
    bulletLayer = makeLayer(wiggleLayer);
    explosionLayer = makeLayer(wiggleLayer);
    wallLayer = makeLayer(wiggleLayer);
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
    advertisementLayer = makeLayer(layer);
    tapLayer = makeLayer(layer);
    gear.disposeTask(
        [this] {
            backgroundLayer = nullptr;
            shadowLayer = nullptr;
            partsLayer = nullptr;
            fieldTexture = nullptr;
        },
        LATTIX_POS);

    drawField();

    auto stage = PlatformContext::runtime().rendra().stagePtr();
    std::weak_ptr<BattleTutorialSceneClipweaveView> self = sharedAs<BattleTutorialSceneClipweaveView>();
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

    shotButtonRailView = std::make_shared<ui::ShotButtonRailClipweaveView>(comboLayer);
    gear.addChild(shotButtonRailView, LATTIX_POS);
    makePauseButton();
    makePauseWindow();
    setupBackKey();
    // Registered last, so it runs first at disposal.
    gear.disposeTask([this] { endViews(); }, LATTIX_POS);
}

platform::gpu::ButtonPtr BattleTutorialSceneClipweaveView::makeButton(const std::string& up, const std::string& down,
                                                                      double x, double y,
                                                                      std::function<void()> onTriggered) {
    auto upTexture = gpuOperator->manager.getTexture(up);
    auto downTexture = gpuOperator->manager.getTexture(down);
    if (!upTexture || !downTexture) throw std::runtime_error("no atlas holds the button textures " + up);
    auto button = platform::gpu::Button::create(upTexture, downTexture);
    button->setPosition(x, y);
    button->addEventListener(platform::gpu::Button::TRIGGERED,
                             [action = std::move(onTriggered)](platform::runtime::Event&) { action(); });
    return button;
}

void BattleTutorialSceneClipweaveView::makePauseButton() {
    std::weak_ptr<BattleTutorialSceneClipweaveView> self = sharedAs<BattleTutorialSceneClipweaveView>();
    const auto& at = BattleSceneClipweaveView::PAUSE_BUTTON_POINT;
    pauseButton = makeButton(Resolver::PauseButtonTexture1, Resolver::PauseButtonTexture2, at.x, at.y, [self] {
        if (auto s = self.lock()) s->pauseButtonClicked();
    });
    uiLayer->addChild(pauseButton);
    auto button = pauseButton;
    gear.disposeTask([button] { button->removeFromParent(true); }, LATTIX_POS);
}

void BattleTutorialSceneClipweaveView::makePauseWindow() {
    std::weak_ptr<BattleTutorialSceneClipweaveView> self = sharedAs<BattleTutorialSceneClipweaveView>();
    auto on = [self](void (BattleTutorialSceneClipweaveView::*clicked)()) {
        return [self, clicked] {
            if (auto s = self.lock()) ((*s).*clicked)();
        };
    };
    pauseWindow = Sprite::create();
    pauseWindow->setVisible(false);
    const auto& area = contentsArea;
    auto dim = Image::create(platform::gpu::Texture::fromColor(device(), int(area.width), int(area.height),
                                                               BattleSceneClipweaveView::PAUSE_DIM_COLOR));
    dim->setSmoothing(false);
    dim->setPosition(area.x, area.y);
    pauseWindow->addChild(dim);
    auto message = gpuOperator->manager.getTexture(Resolver::GameStopMsgTexture);
    if (!message) throw std::runtime_error("no atlas holds the pause window's message");
    auto text = Image::create(message);
    text->setPosition(45, 299);
    pauseWindow->addChild(text);
    pauseWindow->addChild(makeButton(Resolver::GameStopYesTexture1, Resolver::GameStopYesTexture2, 113, 447,
                                     on(&BattleTutorialSceneClipweaveView::quitGameButtonClicked)));
    pauseWindow->addChild(makeButton(Resolver::GameStopNoTexture1, Resolver::GameStopNoTexture2, 270, 447,
                                     on(&BattleTutorialSceneClipweaveView::resumeButtonClicked)));
    uiLayer->addChild(pauseWindow);
    auto window = pauseWindow;
    gear.disposeTask([window] { window->removeFromParent(true); }, LATTIX_POS);
}

void BattleTutorialSceneClipweaveView::setupBackKey() {
    // The back key pauses through Hook, so that it is recorded and a replay pauses where the run
    // did; the tap bursts stay shown.
    std::weak_ptr<BattleTutorialSceneClipweaveView> self = sharedAs<BattleTutorialSceneClipweaveView>();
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

// ---- Per frame ------------------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::draw() {
    if (lineOfFireView) lineOfFireView->draw();
    if (shotButtonView) shotButtonView->draw();
    if (playerView) playerView->draw();
    bullets.each([](attack::BulletClipweaveView& v) { v.draw(); });
    enemies.each([](enemy::TutorialEnemyClipweaveView& v) { v.draw(); });
    effects.each([](effect::EffectObjectClipweaveView& v) { v.draw(); });
    tutorialEffects.each([](effect::TutorialEffectClipweaveView& v) { v.draw(); });
    tapEffects.each([](effect::TapEffectClipweaveView& v) { v.draw(); });
    // By drawn y, nearer the village in front; a stable sort keeps the order of equal ones.
    entityLayer->sortChildren([](const platform::gpu::DisplayObject& a, const platform::gpu::DisplayObject& b) {
        return a.y() < b.y() ? -1 : (b.y() < a.y() ? 1 : 0);
    });
}

// ---- Touches and the pause controls --------------------------------------------------------------

void BattleTutorialSceneClipweaveView::raise(const lattix::util::EnumValue& input) {
    hook->viewInput(input, LATTIX_POS);
}

void BattleTutorialSceneClipweaveView::onTouch(TouchEvent& event) {
    // Taken from the first draw on; the scene itself ignores presses before its first step.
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

void BattleTutorialSceneClipweaveView::pauseButtonClicked() {
    tapLayer->setVisible(false);
    raise(BattleSceneInput::of(BattleSceneInput::Pause));
}

void BattleTutorialSceneClipweaveView::quitGameButtonClicked() {
    raise(BattleSceneInput::of(BattleSceneInput::QuitGame));
}

void BattleTutorialSceneClipweaveView::resumeButtonClicked() {
    tapLayer->setVisible(true);
    raise(BattleSceneInput::of(BattleSceneInput::Resume));
}

void BattleTutorialSceneClipweaveView::changePauseWindowVisible(bool visible) { pauseWindow->setVisible(visible); }

std::shared_ptr<platform::image::BitmapData> BattleTutorialSceneClipweaveView::captureScreenshot() {
    throw std::runtime_error("未対応");
}

BattleSceneViewOrder::Ptr<system::TimeCountViewOrder> BattleTutorialSceneClipweaveView::addTimeCount(
    const Ptr<system::TimeCountPeek>&, system::TimeCountViewPattern::Index) {
    throw std::runtime_error("使えない機能");
}

// ---- Tutorial end ---------------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::displayTutorialEnd() {
    tapLayer->setVisible(false);
    std::weak_ptr<BattleTutorialSceneClipweaveView> self = sharedAs<BattleTutorialSceneClipweaveView>();
    tutorialEnd = std::make_shared<TutorialEndClipweaveView>(uiLayer, [self] {
        if (auto s = self.lock()) s->tutorialEndOkButtonClick();
    });
    gear.addChild(tutorialEnd, LATTIX_POS);
}

void BattleTutorialSceneClipweaveView::updateTutorialEnd() {
    if (tutorialEnd) tutorialEnd->draw();
}

void BattleTutorialSceneClipweaveView::removeTutorialEnd() {
    removeView(tutorialEnd);
    tutorialEnd = nullptr;
}

void BattleTutorialSceneClipweaveView::tutorialEndOkButtonClick() {
    raise(gameResult::TutorialEndSceneInput::of(gameResult::TutorialEndSceneInput::ChangeStageSelectSceneButton));
}

// ---- The objects' views ---------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::removeView(const std::shared_ptr<lattix::core::GearHolderImpl>& view) {
    if (view && view->gear.phase() != lattix::core::GearPhase::Dispose) gear.removeChild(*view);
}

void BattleTutorialSceneClipweaveView::endViews() {
    std::vector<lattix::core::GearHolderPtr> children = gear.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto& child = (*it)->gearOutside().getImplement();
        if (child.phase() != lattix::core::GearPhase::Dispose) gear.removeChild(**it);
    }
    enemies.clear();
    bullets.clear();
    effects.clear();
    tutorialEffects.clear();
    tapEffects.clear();
    lineOfFireView = nullptr;
    shotButtonView = nullptr;
    playerView = nullptr;
    shotButtonRailView = nullptr;
    tutorialEnd = nullptr;
}

template <typename View>
std::shared_ptr<View> BattleTutorialSceneClipweaveView::keep(std::shared_ptr<View> view) {
    gear.addChild(view, LATTIX_POS);
    return view;
}

void BattleTutorialSceneClipweaveView::addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek,
                                                     const Ptr<attack::LineOfFire>& lineOfFire) {
    lineOfFireView = keep(std::make_shared<attack::LineOfFireClipweaveView>(lineOfFireLayer, peek, lineOfFire));
}

void BattleTutorialSceneClipweaveView::addShotButton(const Ptr<ui::ShotButtonPeek>& peek,
                                                     const Ptr<ui::ShotButton>& button) {
    shotButtonView = keep(std::make_shared<ui::ShotButtonClipweaveView>(uiLayer, peek, button));
}

BattleSceneViewOrder::Ptr<effect::PlayerViewOrder> BattleTutorialSceneClipweaveView::addPlayer(
    const Ptr<effect::PlayerPeek>& peek, const Ptr<effect::Player>& player) {
    playerView = keep(std::make_shared<effect::PlayerClipweaveView>(lineOfFireLayer, peek, player));
    return playerView;
}

void BattleTutorialSceneClipweaveView::addBullet(const Ptr<attack::BulletViewPeek>& peek,
                                                 const Ptr<attack::BulletSetup>& setup) {
    bullets.put(peek, keep(std::make_shared<attack::BulletClipweaveView>(bulletLayer, peek, setup)));
}

void BattleTutorialSceneClipweaveView::removeBullet(const Ptr<attack::BulletViewPeek>& peek) {
    removeView(bullets.take(peek));
}

void BattleTutorialSceneClipweaveView::addEffectOn(const SpritePtr& on, const Ptr<effect::EffectPeek>& peek,
                                                   const Ptr<effect::EffectObject>& effect) {
    // Nothing of the tutorial holds an effect on itself: no holder view to hand over.
    effects.put(peek, keep(std::make_shared<effect::EffectObjectClipweaveView>(on, peek, effect, nullptr)));
}

void BattleTutorialSceneClipweaveView::addEffect(const Ptr<effect::EffectPeek>& peek,
                                                 const Ptr<effect::EffectObject>& effect) {
    addEffectOn(explosionLayer, peek, effect);
}

void BattleTutorialSceneClipweaveView::addRifleEffect(const Ptr<effect::EffectPeek>& peek,
                                                      const Ptr<effect::EffectObject>& effect) {
    addEffectOn(rifleLayer, peek, effect);
}

void BattleTutorialSceneClipweaveView::addEventEffect(const Ptr<effect::EffectPeek>& peek,
                                                      const Ptr<effect::EffectObject>& effect) {
    addEffectOn(eventLayer, peek, effect);
}

void BattleTutorialSceneClipweaveView::removeEffect(const Ptr<effect::EffectPeek>& peek) {
    removeView(effects.take(peek));
}

void BattleTutorialSceneClipweaveView::addTapEffect(const Ptr<effect::EffectPeek>& peek,
                                                    const Ptr<effect::EffectObject>& effect) {
    tapEffects.put(peek, keep(std::make_shared<effect::TapEffectClipweaveView>(tapLayer, peek, effect)));
}

void BattleTutorialSceneClipweaveView::removeTapEffect(const Ptr<effect::EffectPeek>& peek) {
    removeView(tapEffects.take(peek));
}

void BattleTutorialSceneClipweaveView::addTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek,
                                                        const Ptr<enemy::TutorialEnemy>& enemy) {
    enemies.put(peek,
                keep(std::make_shared<enemy::TutorialEnemyClipweaveView>(enemyShadowLayer, entityLayer, peek, enemy)));
}

void BattleTutorialSceneClipweaveView::removeTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek) {
    removeView(enemies.take(peek));
}

void BattleTutorialSceneClipweaveView::addTutorialEffect(const Ptr<effect::EffectPeek>& peek,
                                                         const Ptr<effect::EffectObject>& marker) {
    tutorialEffects.put(peek, keep(std::make_shared<effect::TutorialEffectClipweaveView>(comboLayer, peek, marker)));
}

void BattleTutorialSceneClipweaveView::removeTutorialEffect(const Ptr<effect::EffectPeek>& peek) {
    removeView(tutorialEffects.take(peek));
}

BattleSceneViewOrder::Ptr<tower::TowerViewOrder> BattleTutorialSceneClipweaveView::addTower(
    const Ptr<tower::TowerPeek>& peek, const Ptr<tower::Tower>& tower) {
    return keep(std::make_shared<tower::TowerClipweaveView>(lineOfFireLayer, peek, tower));
}

BattleSceneViewOrder::Ptr<enemy::SubEnemyViewOrder> BattleTutorialSceneClipweaveView::addSubEnemy(
    const Ptr<enemy::SubEnemyPeek>& peek, const Ptr<enemy::SubEnemy>& subEnemy) {
    return keep(std::make_shared<enemy::SubEnemyClipweaveView>(bombLayer, bombLayer, peek, subEnemy));
}

BattleSceneViewOrder::Ptr<attack::FlickAttackViewOrder> BattleTutorialSceneClipweaveView::addFlickAttack(
    const Ptr<attack::FlickAttackPeek>& peek, const Ptr<attack::FlickAttack>& flick) {
    return keep(std::make_shared<ui::GrenadeIconClipweaveView>(uiLayer, peek, flick));
}

BattleSceneViewOrder::Ptr<enemy::EnemyViewOrder> BattleTutorialSceneClipweaveView::addEnemy(
    const Ptr<enemy::EnemyPeek>& peek, const Ptr<enemy::Enemy>& enemy) {
    return keep(std::make_shared<enemy::EnemyClipweaveView>(enemyShadowLayer, entityLayer, peek, enemy));
}

BattleSceneViewOrder::Ptr<enemy::EnemyBlockViewOrder> BattleTutorialSceneClipweaveView::addEnemyBlock(
    const Ptr<enemy::EnemyBlockPeek>& peek, const Ptr<enemy::EnemyBlock>& block) {
    return keep(std::make_shared<enemy::EnemyBlockClipweaveView>(enemyShadowLayer, entityLayer, peek, block));
}

BattleSceneViewOrder::Ptr<enemy::BossViewOrder> BattleTutorialSceneClipweaveView::addBoss(
    const Ptr<enemy::BossPeek>& peek, const Ptr<enemy::Boss>& boss) {
    return keep(std::make_shared<enemy::BossClipweaveView>(enemyShadowLayer, entityLayer, peek, boss));
}

}  // namespace sproutfall::scene::battle
