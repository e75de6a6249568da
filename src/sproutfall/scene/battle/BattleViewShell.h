#pragma once
// What the normal and the tutorial battle view are both made of: the layer stack on the game
// layer, with the rows in which the two differ left to the view; the pause button and window,
// the back key and the touches, all turned into battle inputs; the views both battles have (the
// aiming cone, the shot button and its rail, the player, the shots, the effects and the tap
// bursts); and the passes over a view's lists that draw them, take one away, show an overlay and
// end them all. The view that owns it hands it its own gear, game layer and hook.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/core/GearPhase.h"
#include "platform/geom/Rectangle.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TouchEvent.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/_BattleViewShell/ViewRegistry.h"

namespace lattix::core {
class GearDiffuseTool;
}
namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}
namespace sproutfall::device {
class BackKeyAction;
}

namespace sproutfall::scene::battle {

namespace attack {
class BulletClipweaveView;
class LineOfFireClipweaveView;
}  // namespace attack
namespace effect {
class EffectObjectClipweaveView;
class PlayerClipweaveView;
class TapEffectClipweaveView;
}  // namespace effect
namespace enemy {
class HitAreaObjectView;
}
namespace ui {
class ShotButtonClipweaveView;
class ShotButtonRailClipweaveView;
}  // namespace ui

class BattleViewShell {
public:
    template <typename T>
    using Ptr = BattleSceneViewOrder::Ptr<T>;
    template <typename View>
    using Registry = _BattleViewShell::ViewRegistry<View>;
    using SpritePtr = platform::gpu::SpritePtr;

    // The dim over the contents area while the pause window is shown.
    static constexpr uint32_t PAUSE_DIM_COLOR = 0x46000000;
    static const platform::geom::Point PAUSE_BUTTON_POINT;

    // The rows of the stack that are the view's own, each made in its place by the view: the
    // ground textures and whatever else lies under the enemies' shadows, what lies between those
    // and the bodies, and the layer between the HUD and the tap bursts.
    struct Stack {
        std::function<void()> underEnemyShadows{};
        std::function<void()> underBodies{};
        std::function<void()> overHud{};
        // The shots fly under the blasts and the wall instead of over them.
        bool bulletsUnderBlasts = false;
    };
    // What a battle's controls differ in.
    struct Controls {
        // The layer that carries the shot button's rail.
        SpritePtr railLayer{};
        // The pause window offers to share the battle's picture.
        bool shareButton = false;
        // Touches count from this draw on ...
        int32_t touchesFromFrame = 0;
        // ... and go to no listener after this one.
        bool keepsTouches = false;
    };

    explicit BattleViewShell(clipweaveView::ClipweaveViewScene& view);
    BattleViewShell(const BattleViewShell&) = delete;
    BattleViewShell& operator=(const BattleViewShell&) = delete;

    // The Diffusible step: the builder of the general container, emptied, published into the
    // view's subtree and told to destroy what it pools when the view goes.
    void diffuse(lattix::core::GearDiffuseTool& tool);
    // The layer stack over the contents area the view starts on, bottom first: the shaken field
    // (its ground, shadows, bodies, parts, blasts, wall, shots, rifle effects, the aim and the
    // posts, bombs, trees, event effects, sight markers), then the captions, the HUD, the view's
    // layer and the tap bursts.
    void makeStack(const Stack& stack);
    // A layer made and registered to leave with its children at disposal.
    SpritePtr makeLayer(const SpritePtr& parent, bool touchable = true);
    // A ground texture over the visible width and `height` with `padding` to spare on every side,
    // cleared, shown by an image on the shaken layer; both go at disposal.
    platform::gpu::ImagePtr makeGroundTexture(std::shared_ptr<platform::gpu::RenderTexture>& texture, int32_t padding,
                                              int32_t height);
    // After the stack: the touch listener, the rail, the pause button and window, the back key.
    void makeControls(const Controls& controls);

    // The pause controls, each raising its input.
    void pauseButtonClicked();
    void quitGameButtonClicked();
    void resumeButtonClicked();
    void shareButtonClicked();
    // A touch event on the GPU stage: the battle inputs of its first touch.
    void onTouch(platform::gpu::TouchEvent& event);
    void raise(const lattix::util::EnumValue& input);

    // The views both battles have.
    void addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek, const Ptr<attack::LineOfFire>& lineOfFire);
    void addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button);
    Ptr<effect::PlayerViewOrder> addPlayer(const Ptr<effect::PlayerPeek>& peek, const Ptr<effect::Player>& player);
    void addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup);
    // An effect by the layer its kind draws on; a held one draws inside the view of what holds it
    // when that has a view among `holders`.
    void addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect);
    void addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect);
    void addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect);
    void addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect);
    void removeBullet(const Ptr<attack::BulletViewPeek>& peek);
    // Any kind of effect.
    void removeEffect(const Ptr<effect::EffectPeek>& peek);
    void removeTapEffect(const Ptr<effect::EffectPeek>& peek);

    // Starts a child view that goes with the view.
    template <typename View>
    std::shared_ptr<View> keep(std::shared_ptr<View> view) {
        view_.gear.addChild(view, LATTIX_POS);
        return view;
    }
    // Keeps the object's view in its list, started first when it is a child view.
    template <typename View, typename Object, typename Made>
    std::shared_ptr<Made> put(Registry<View>& list, const std::shared_ptr<Object>& object, std::shared_ptr<Made> view) {
        if constexpr (!isPlain<Made>) view_.gear.addChild(view, LATTIX_POS);
        list.put(object, view);
        return view;
    }
    // Takes the object's view out of its list and ends it.
    template <typename View, typename Object>
    void remove(Registry<View>& list, const std::shared_ptr<Object>& object) {
        auto view = list.take(object);
        if constexpr (isPlain<View>) {
            if (view) view->dispose();
        } else {
            removeView(gearOf(view));
        }
    }
    // Removes a child view's gear, if it has one still.
    void removeView(const std::shared_ptr<lattix::core::GearHolderImpl>& view);

    // Shows an overlay on top of the HUD: the tap bursts go, the overlay starts.
    template <typename Overlay>
    void showOverlay(std::shared_ptr<Overlay>& shown, std::shared_ptr<Overlay> overlay) {
        tapLayer->setVisible(false);
        shown = keep(std::move(overlay));
    }
    // One step of the overlay shown, if any.
    template <typename Overlay>
    static void stepOverlay(const std::shared_ptr<Overlay>& shown) {
        if (shown) shown->draw();
    }
    // Takes the overlay away; a later step or refresh finds none.
    template <typename Overlay>
    void removeOverlay(std::shared_ptr<Overlay>& shown) {
        removeView(shown);
        shown = nullptr;
    }

    // One draw: counts it, draws the single views and every view of the lists, in the order given,
    // then orders the bodies by drawn y, nearer the village in front.
    template <typename... Lists>
    void drawViews(Lists&... lists) {
        ++frame;
        (drawEach(lists), ...);
        sortEntityLayer();
    }
    // The first step of the end: every child view, newest first, hands its displays back while
    // the pools are open and before the layers that hold them are destroyed, so that no display
    // is destroyed twice; then the plain views give theirs back, and every list lets its views go.
    template <typename... Lists>
    void endViews(Lists&... lists) {
        removeChildViews();
        (endEach(lists), ...);
        endEach(bullets);
        endEach(effects);
        endEach(tapEffects);
        lineOfFireView = nullptr;
        shotButtonView = nullptr;
        playerView = nullptr;
        shotButtonRailView = nullptr;
    }

    // Draws done so far.
    int32_t frame = 0;
    // The part of the game layer the screen shows, as it was when the view ran.
    platform::geom::Rectangle contentsArea;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    platform::gpu::ButtonPtr pauseButton;
    platform::gpu::SpritePtr pauseWindow;
    // Where a held effect finds the view of what holds it; none where nothing holds effects.
    const Registry<enemy::HitAreaObjectView>* holders = nullptr;

    // The layer stack, bottom first, as far as the two battles share it.
    SpritePtr wiggleLayer;
    SpritePtr enemyShadowLayer;
    SpritePtr entityLayer;
    SpritePtr flyingPartsLayer;
    SpritePtr explosionLayer;
    SpritePtr wallLayer;
    SpritePtr bulletLayer;
    SpritePtr rifleLayer;
    SpritePtr lineOfFireLayer;
    SpritePtr bombLayer;
    SpritePtr treeLayer;
    SpritePtr eventLayer;
    SpritePtr sighterLayer;
    SpritePtr bonusLayer;
    SpritePtr comboLayer;
    SpritePtr comboBonusLayer;
    SpritePtr uiLayer;
    SpritePtr tapLayer;

    // The views both battles have, in the order they are drawn: the aim, the shot button, the
    // player, the shots, the effects and the tap bursts; and the shot button's rail, never drawn.
    std::shared_ptr<attack::LineOfFireClipweaveView> lineOfFireView;
    std::shared_ptr<ui::ShotButtonClipweaveView> shotButtonView;
    std::shared_ptr<effect::PlayerClipweaveView> playerView;
    Registry<attack::BulletClipweaveView> bullets;
    Registry<effect::EffectObjectClipweaveView> effects;
    Registry<effect::TapEffectClipweaveView> tapEffects;
    std::shared_ptr<ui::ShotButtonRailClipweaveView> shotButtonRailView;

private:
    // A view that is no gear: it builds its displays when it is made and gives them back with
    // dispose().
    template <typename View>
    static constexpr bool isPlain = requires(View& view) {
        view.dispose();
    };
    template <typename View>
    static std::shared_ptr<lattix::core::GearHolderImpl> gearOf(const std::shared_ptr<View>& view) {
        if constexpr (std::is_base_of_v<lattix::core::GearHolderImpl, View>)
            return view;
        else
            return std::dynamic_pointer_cast<lattix::core::GearHolderImpl>(view);
    }
    template <typename View>
    static void drawEach(const std::shared_ptr<View>& single) {
        if (single) single->draw();
    }
    template <typename View>
    static void drawEach(const Registry<View>& list) {
        list.each([](View& view) { view.draw(); });
    }
    template <typename View>
    static void endEach(std::shared_ptr<View>& single) {
        single = nullptr;
    }
    template <typename View>
    static void endEach(Registry<View>& list) {
        if constexpr (isPlain<View>) list.each([](View& view) { view.dispose(); });
        list.clear();
    }

    platform::gpu::ButtonPtr makeButton(const std::string& up, const std::string& down, double x, double y,
                                        void (BattleViewShell::*clicked)());
    void listenToTouches();
    void makePauseButton();
    void makePauseWindow(bool shareButton);
    void setupBackKey();
    void pauseByBackKey();
    void addEffectOn(const SpritePtr& on, const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect);
    void removeChildViews();
    void sortEntityLayer();
    // A call of one of the shell's own handlers that does nothing once the view is gone.
    std::function<void()> whileViewLives(void (BattleViewShell::*handler)());

    clipweaveView::ClipweaveViewScene& view_;
    int32_t touchesFromFrame_ = 0;
    bool keepsTouches_ = false;
    platform::runtime::EventDispatcher::ListenerId touchListenerId_ = 0;
};

}  // namespace sproutfall::scene::battle
