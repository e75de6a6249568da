#pragma once
// The overlay of the endless run's result over the battle view, on its HUD layer: it holds the values it shows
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

class EndlessGameResultClipweaveView : public lattix::core::GearHolderImpl {
public:
    EndlessGameResultClipweaveView(platform::gpu::SpritePtr layer_, int32_t endlessStageNowScore_,
                                   int32_t endlessStageNowHunt_, int32_t bonusScore_,
                                   std::function<void()> sureCallback_, std::function<void()> twitCallBack_)
        : layer(std::move(layer_)),
          endlessStageNowScore(endlessStageNowScore_),
          endlessStageNowHunt(endlessStageNowHunt_),
          bonusScore(bonusScore_),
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

    std::string toString() const override { return "[object EndlessGameResultClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    int32_t endlessStageNowScore;
    int32_t endlessStageNowHunt;
    int32_t bonusScore;
    std::function<void()> sureCallback;
    std::function<void()> twitCallBack;
    // Everything the overlay shows.
    platform::gpu::SpritePtr wrapper;
};

}  // namespace sproutfall::scene::battle
