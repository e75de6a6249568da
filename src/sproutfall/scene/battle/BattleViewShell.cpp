/*
 * Builds the display tree a battle view shows and turns touches, button clicks and the back key
 * into battle inputs, raised through the view's hook. The calls depend on each other: diffuse
 * fetches the builder whose atlases supply the button textures, makeStack sets the contents area
 * and the layers, and makeControls and the add methods then hang their displays on those layers.
 * What is made here leaves either through a dispose task on the view's gear or as a child view of
 * it. Callbacks that can fire from outside hold the view weakly and do nothing once it is gone.
 */
#include "sproutfall/scene/battle/BattleViewShell.h"

#include <stdexcept>
#include <vector>

#include "lattix/core/GearDiffuseTool.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::battle {

namespace {
platform::gpu::RenderDevice& device() { return util::PlatformContext::runtime().rendra().device(); }
}  // namespace

using platform::gpu::Image;
using platform::gpu::Sprite;
using platform::gpu::TouchEvent;
using platform::gpu::TouchPhase;
using util::PlatformContext;

// Stores only the reference, so the view must outlive the shell. Layers and controls stay null
// until makeStack and makeControls have run.
BattleViewShell::BattleViewShell(clipweaveView::ClipweaveViewScene& view) : view_(view) {}

// ---- Start ----------------------------------------------------------------------------------------

void BattleViewShell::diffuse(lattix::core::GearDiffuseTool& tool) {
    gpuOperator = view_.gear.absorb<clipweaveView::GeneralContainer>(LATTIX_POS)->gpuOperator;
    if (!gpuOperator) throw std::runtime_error("バトルのビューに表示ビルダーがありません");
    // Initialized before it is diffused, so a view below that absorbs the builder finds it ready.
    gpuOperator->initialize();
    tool.diffuse<clipweave::display::ExtendedGpuOperator>(gpuOperator);
    // The first task registered, so the last to run: whatever is still pooled goes then.
    auto builder = gpuOperator;
    // The task holds its own shared pointer, so the builder lives until the task has run, whatever
    // becomes of the member.
    view_.gear.disposeTask([builder] { builder->disposeObjects(); }, LATTIX_POS);
}

// Adding a child puts it above its siblings, so the order of the calls is the drawing order. The
// dispose task captures the sprite itself and not a member, which lets one helper serve every
// layer.
BattleViewShell::SpritePtr BattleViewShell::makeLayer(const SpritePtr& parent, bool touchable) {
    auto sprite = Sprite::create();
    sprite->setTouchable(touchable);
    parent->addChild(sprite);
    view_.gear.disposeTask([sprite] { sprite->removeFromParent(true); }, LATTIX_POS);
    return sprite;
}

// The texture is larger than the area by the padding on each side, and the image is shifted back
// by the same amount, so pixel (padding, padding) lands on the area's top left corner. With a
// width of 480, a height of 100 and a padding of 20, the texture is 520 by 140 and the image
// stands 20 left of and 20 above the corner. Needs the shaken layer, so call it from a row of the
// stack or later.
platform::gpu::ImagePtr BattleViewShell::makeGroundTexture(std::shared_ptr<platform::gpu::RenderTexture>& texture,
                                                           int32_t padding, int32_t height) {
    const auto& area = contentsArea;
    texture = platform::gpu::RenderTexture::create(device(), int(area.width) + 2 * padding, height + 2 * padding);
    texture->clear();
    // Captures the caller's variable by reference: that variable must still exist when the view's
    // dispose tasks run.
    view_.gear.disposeTask([&texture] { texture = nullptr; }, LATTIX_POS);
    auto image = Image::create(texture);
    image->setTouchable(false);
    image->setPosition(area.x - padding, area.y - padding);
    wiggleLayer->addChild(image);
    // Registered after the texture's task and so run before it: the image leaves before the
    // texture it shows is let go.
    view_.gear.disposeTask([image] { image->removeFromParent(true); }, LATTIX_POS);
    return image;
}

// Each line places its layer above the ones before it, so moving a line changes what covers what.
// The view's own rows run at their place in the sequence and may use only the layers made above
// them.
void BattleViewShell::makeStack(const Stack& stack) {
    const auto& area = view_.gear.absorb<context::GlobalStatus>(LATTIX_POS)->contentsArea;
    if (!area) throw std::runtime_error("バトルのビューの前に表示領域が決まっていません");
    // A copy: a later change of the area in the global status does not reach the layers, the pause
    // window or the ground textures.
    contentsArea = *area;
    // A row the view left unset is an empty function, and calling that would throw.
    auto own = [](const std::function<void()>& rows) {
        if (rows) rows();
    };
    const SpritePtr& game = view_.layer;
    wiggleLayer = makeLayer(game, false);
    own(stack.underEnemyShadows);
    enemyShadowLayer = makeLayer(wiggleLayer);
    own(stack.underBodies);
    entityLayer = makeLayer(wiggleLayer);
    flyingPartsLayer = makeLayer(wiggleLayer);
    // The shots get their layer exactly once, here or after the wall. With the flag set the order
    // is parts, shots, blasts, wall; without it parts, blasts, wall, shots.
    if (stack.bulletsUnderBlasts) bulletLayer = makeLayer(wiggleLayer);
    explosionLayer = makeLayer(wiggleLayer);
    wallLayer = makeLayer(wiggleLayer);
    if (!stack.bulletsUnderBlasts) bulletLayer = makeLayer(wiggleLayer);
    rifleLayer = makeLayer(wiggleLayer);
    lineOfFireLayer = makeLayer(wiggleLayer);
    bombLayer = makeLayer(wiggleLayer);
    treeLayer = makeLayer(wiggleLayer);
    eventLayer = makeLayer(wiggleLayer);
    sighterLayer = makeLayer(wiggleLayer);
    // From here on the parent is the game layer, so the captions and the HUD stay still when the
    // shaken layer moves.
    bonusLayer = makeLayer(game);
    comboLayer = makeLayer(game);
    comboBonusLayer = makeLayer(game);
    uiLayer = makeLayer(game);
    own(stack.overHud);
    tapLayer = makeLayer(game);
}

// The two touch settings are stored before the listener is added, since onTouch reads them from
// the first event on. The window is made after the pause button because both go on the HUD layer
// and the window has to cover the button.
void BattleViewShell::makeControls(const Controls& controls) {
    touchesFromFrame_ = controls.touchesFromFrame;
    keepsTouches_ = controls.keepsTouches;
    listenToTouches();
    shotButtonRailView = keep(std::make_shared<ui::ShotButtonRailClipweaveView>(controls.railLayer));
    makePauseButton();
    makePauseWindow(controls.shareButton);
    setupBackKey();
}

// Wraps a handler for use as a callback. A strong pointer here would form a ring, as the view owns
// the shell, the shell its buttons and the buttons their callbacks, and the view would never be
// freed. Locking for the length of the call also keeps the view, and the shell with it, alive
// until the handler returns.
std::function<void()> BattleViewShell::whileViewLives(void (BattleViewShell::*handler)()) {
    std::weak_ptr<lattix::core::GearHolderLow> alive = view_.shared_from_this();
    return [this, alive, handler] {
        if (auto view = alive.lock()) (this->*handler)();
    };
}

void BattleViewShell::listenToTouches() {
    auto stage = PlatformContext::runtime().rendra().stagePtr();
    std::weak_ptr<lattix::core::GearHolderLow> alive = view_.shared_from_this();
    // The listener sits on the stage and not on a layer of the view, so removing the layers would
    // not end it; the dispose task below takes it off by its id.
    touchListenerId_ = stage->addEventListener(TouchEvent::TOUCH, [this, alive](platform::runtime::Event& e) {
        if (auto view = alive.lock()) onTouch(static_cast<TouchEvent&>(e));
    });
    // Held weakly so that the task does not prolong the stage's life; if the stage has gone first,
    // there is nothing to remove.
    std::weak_ptr<platform::gpu::Stage> weakStage = stage;
    const auto id = touchListenerId_;
    view_.gear.disposeTask(
        [weakStage, id] {
            if (auto st = weakStage.lock()) st->removeEventListener(TouchEvent::TOUCH, id);
        },
        LATTIX_POS);
}

// Both textures must be in an atlas already loaded, or this throws. The button comes back without
// a parent: the caller adds it to one, and it leaves with that parent.
platform::gpu::ButtonPtr BattleViewShell::makeButton(const std::string& up, const std::string& down, double x, double y,
                                                     void (BattleViewShell::*clicked)()) {
    auto upTexture = gpuOperator->manager.getTexture(up);
    auto downTexture = gpuOperator->manager.getTexture(down);
    if (!upTexture || !downTexture) throw std::runtime_error("no atlas holds the button textures " + up);
    auto button = platform::gpu::Button::create(upTexture, downTexture);
    button->setPosition(x, y);
    button->addEventListener(platform::gpu::Button::TRIGGERED,
                             [action = whileViewLives(clicked)](platform::runtime::Event&) { action(); });
    return button;
}

void BattleViewShell::makePauseButton() {
    pauseButton = makeButton(Resolver::PauseButtonTexture1, Resolver::PauseButtonTexture2, PAUSE_BUTTON_POINT.x,
                             PAUSE_BUTTON_POINT.y, &BattleViewShell::pauseButtonClicked);
    uiLayer->addChild(pauseButton);
    auto button = pauseButton;
    view_.gear.disposeTask([button] { button->removeFromParent(true); }, LATTIX_POS);
}

// The window starts hidden, and the pause handlers here only raise inputs without showing it. The
// dim is added first so that it lies under the message and the buttons.
void BattleViewShell::makePauseWindow(bool shareButton) {
    pauseWindow = Sprite::create();
    pauseWindow->setVisible(false);
    const auto& area = contentsArea;
    auto dim =
        Image::create(platform::gpu::Texture::fromColor(device(), int(area.width), int(area.height), PAUSE_DIM_COLOR));
    dim->setSmoothing(false);
    // The dim follows the contents area's corner, whereas the message and buttons below stand at
    // fixed points of the layer.
    dim->setPosition(area.x, area.y);
    pauseWindow->addChild(dim);
    auto message = gpuOperator->manager.getTexture(Resolver::GameStopMsgTexture);
    if (!message) throw std::runtime_error("no atlas holds the pause window's message");
    auto text = Image::create(message);
    text->setPosition(45, 299);
    pauseWindow->addChild(text);
    pauseWindow->addChild(makeButton(Resolver::GameStopYesTexture1, Resolver::GameStopYesTexture2, 113, 447,
                                     &BattleViewShell::quitGameButtonClicked));
    pauseWindow->addChild(makeButton(Resolver::GameStopNoTexture1, Resolver::GameStopNoTexture2, 270, 447,
                                     &BattleViewShell::resumeButtonClicked));
    if (shareButton)
        pauseWindow->addChild(makeButton(Resolver::ShareButtonTexture1, Resolver::ShareButtonTexture2, 175, 543,
                                         &BattleViewShell::shareButtonClicked));
    uiLayer->addChild(pauseWindow);
    auto window = pauseWindow;
    view_.gear.disposeTask([window] { window->removeFromParent(true); }, LATTIX_POS);
}

void BattleViewShell::setupBackKey() {
    // The back key pauses through Hook, so that it is recorded and a replay pauses where the run
    // did; the tap bursts are left as they are.
    backKeyAction = std::make_shared<device::BackKeyAction>(
        [raisePause = whileViewLives(&BattleViewShell::pauseByBackKey)] { raisePause(); });
    // Captures the shell itself, which therefore has to be alive still when the view's dispose
    // tasks run.
    view_.gear.disposeTask(
        [this] {
            backKeyAction->dispose();
            backKeyAction = nullptr;
        },
        LATTIX_POS);
}

// ---- Touches and the pause controls --------------------------------------------------------------

void BattleViewShell::raise(const lattix::util::EnumValue& input) { view_.hook->viewInput(input, LATTIX_POS); }

// Turns one touch event into inputs, with points in the game layer's coordinates and not the
// stage's.
void BattleViewShell::onTouch(TouchEvent& event) {
    // Comes before the frame check, so a battle that keeps its touches withholds them from later
    // listeners even while it ignores them itself.
    if (keepsTouches_) event.stopPropagation();
    // drawViews counts the frames. With a start of 3, touches at frame 0, 1 and 2 are dropped and
    // the first one counted is at frame 3; with 0 none are dropped.
    if (frame < touchesFromFrame_) return;
    auto* stage = PlatformContext::runtime().rendra().stagePtr().get();
    const platform::gpu::Touch* touch = event.getTouch(*stage);
    if (!touch) return;
    const auto& layer = *view_.layer;
    switch (touch->phase) {
        case TouchPhase::Began:
            raise(BattleSceneInput::mouseDown(touch->getLocation(layer)));
            // A drag to the same point follows the press, so a touch that never moves still gives
            // one drag position.
            raise(BattleSceneInput::mouseDrag(touch->getLocation(layer)));
            break;
        case TouchPhase::Moved: raise(BattleSceneInput::mouseDrag(touch->getLocation(layer))); break;
        case TouchPhase::Ended: raise(BattleSceneInput::of(BattleSceneInput::MouseUp)); break;
        default: break;
    }
}

// Hides the tap bursts while paused; resumeButtonClicked shows them again.
void BattleViewShell::pauseButtonClicked() {
    tapLayer->setVisible(false);
    raise(BattleSceneInput::of(BattleSceneInput::Pause));
}

void BattleViewShell::pauseByBackKey() { raise(BattleSceneInput::of(BattleSceneInput::Pause)); }

void BattleViewShell::quitGameButtonClicked() { raise(BattleSceneInput::of(BattleSceneInput::QuitGame)); }

void BattleViewShell::resumeButtonClicked() {
    // After a pause by the back key the layer was never hidden, and this changes nothing.
    tapLayer->setVisible(true);
    raise(BattleSceneInput::of(BattleSceneInput::Resume));
}

void BattleViewShell::shareButtonClicked() { raise(BattleSceneInput::of(BattleSceneInput::PauseShare)); }

// ---- The views both battles have -----------------------------------------------------------------

void BattleViewShell::addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek,
                                    const Ptr<attack::LineOfFire>& lineOfFire) {
    lineOfFireView = keep(std::make_shared<attack::LineOfFireClipweaveView>(lineOfFireLayer, peek, lineOfFire));
}

void BattleViewShell::addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) {
    shotButtonView = keep(std::make_shared<ui::ShotButtonClipweaveView>(uiLayer, peek, button));
}

BattleViewShell::Ptr<effect::PlayerViewOrder> BattleViewShell::addPlayer(const Ptr<effect::PlayerPeek>& peek,
                                                                         const Ptr<effect::Player>& player) {
    // Shares the aim's layer, so whichever of the two adds its displays later lies on top.
    playerView = keep(std::make_shared<effect::PlayerClipweaveView>(lineOfFireLayer, peek, player));
    return playerView;
}

void BattleViewShell::addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup) {
    // The peek is the key in the list: removeBullet must be given the same one to find this view.
    put(bullets, peek, std::make_shared<attack::BulletClipweaveView>(bulletLayer, peek, setup));
}

// Common path of the three effect kinds. They differ only in layer and share one list, which is
// why removeEffect needs no kind.
void BattleViewShell::addEffectOn(const SpritePtr& on, const Ptr<effect::EffectPeek>& peek,
                                  const Ptr<effect::EffectObject>& effect) {
    std::shared_ptr<enemy::HitAreaObjectView> holder;
    // The holder stays null when the battle has no holders, when the effect is held by nothing or
    // its holder has expired, and when the list has no view for that holder.
    if (holders)
        if (auto held = effect->holdHitAreaObject.lock()) holder = holders->find(held);
    put(effects, peek, std::make_shared<effect::EffectObjectClipweaveView>(on, peek, effect, holder));
}

void BattleViewShell::addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    addEffectOn(explosionLayer, peek, effect);
}

void BattleViewShell::addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    addEffectOn(rifleLayer, peek, effect);
}

void BattleViewShell::addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    addEffectOn(eventLayer, peek, effect);
}

void BattleViewShell::addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    put(tapEffects, peek, std::make_shared<effect::TapEffectClipweaveView>(tapLayer, peek, effect));
}

void BattleViewShell::removeBullet(const Ptr<attack::BulletViewPeek>& peek) { remove(bullets, peek); }

void BattleViewShell::removeEffect(const Ptr<effect::EffectPeek>& peek) { remove(effects, peek); }

void BattleViewShell::removeTapEffect(const Ptr<effect::EffectPeek>& peek) { remove(tapEffects, peek); }

// ---- Passes over the lists -----------------------------------------------------------------------

void BattleViewShell::removeView(const std::shared_ptr<lattix::core::GearHolderImpl>& view) {
    // Passes over null and a view whose gear is already in its dispose phase, so the same view is
    // not removed twice.
    if (view && view->gear.phase() != lattix::core::GearPhase::Dispose) view_.gear.removeChild(*view);
}

void BattleViewShell::removeChildViews() {
    // A copy of the list, because removing a child changes the gear's own list during the walk.
    std::vector<lattix::core::GearHolderPtr> children = view_.gear.children();
    // Backwards from the last added, so a view goes before the older ones it may rely on.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto& child = (*it)->gearOutside().getImplement();
        if (child.phase() != lattix::core::GearPhase::Dispose) view_.gear.removeChild(**it);
    }
}

void BattleViewShell::sortEntityLayer() {
    // A stable sort keeps the order of bodies that stand equally far.
    entityLayer->sortChildren([](const platform::gpu::DisplayObject& a, const platform::gpu::DisplayObject& b) {
        // Smaller y sorts first and is drawn further back. Bodies at y 300, 120 and 300 become
        // 120, 300, 300, with the two equal ones in their former order.
        return a.y() < b.y() ? -1 : (b.y() < a.y() ? 1 : 0);
    });
}

}  // namespace sproutfall::scene::battle
