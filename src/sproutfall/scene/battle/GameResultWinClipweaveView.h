#pragma once
// The overlay of the clear result over the battle view, on its HUD layer: it holds the values it shows
// and the OK and share buttons' callbacks, and hides or shows as a whole for the screenshot. Not
// built yet: an empty wrapper on the layer; the animation, numbers and buttons come with the
// result overlays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle {

class GameResultWinClipweaveView : public lattix::core::GearHolderImpl {
public:
    GameResultWinClipweaveView(platform::gpu::SpritePtr layer_, int32_t clearTime_, int32_t clearScore_,
                               int32_t bonusScore_, bool norm_, std::function<void()> sureCallback_,
                               std::function<void()> twitCallBack_)
        : layer(std::move(layer_)),
          clearTime(clearTime_),
          clearScore(clearScore_),
          bonusScore(bonusScore_),
          norm(norm_),
          sureCallback(std::move(sureCallback_)),
          twitCallBack(std::move(twitCallBack_)) {
        gear.disableAutoInitialize();
        gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    }

    void run() {
        wrapper = platform::gpu::Sprite::create();
        layer->addChild(wrapper);
        auto shown = wrapper;
        gear.disposeTask([shown] { shown->removeFromParent(true); }, LATTIX_POS);
    }
    // One logic frame of the overlay.
    void draw() {}
    void changeVisible(bool visible) { wrapper->setVisible(visible); }

    std::string toString() const override { return "[object GameResultWinClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    int32_t clearTime;
    int32_t clearScore;
    int32_t bonusScore;
    bool norm;
    std::function<void()> sureCallback;
    std::function<void()> twitCallBack;
    // Everything the overlay shows.
    platform::gpu::SpritePtr wrapper;
};

}  // namespace sproutfall::scene::battle
