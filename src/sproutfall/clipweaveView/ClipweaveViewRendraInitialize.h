#pragma once
// The short-lived GPU start-up: sets the engine up on the first occasion, reports the screen
// size and the visible contents area, shows a loading cover, uploads the two asset sets one per
// frame and tells the view root when it has finished.
#include <functional>
#include <memory>
#include <vector>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Rectangle.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::clipweaveView {

class ClipweaveView;
class GeneralContainer;

class ClipweaveViewRendraInitialize : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(ClipweaveViewRendraInitialize)
public:
    ClipweaveViewRendraInitialize(std::function<void()> drawHandler, std::function<void()> completeHandler,
                                  platform::gpu::SpritePtr layer);

    void startSprashDraw();
    // Sets the upload plan: both asset sets, Level1 first.
    void startGameReady();
    void rendraRootInitialized();
    void resizeGameLayer(const platform::geom::Rectangle& viewport);
    void asyncUpdate();
    void removeSplashDraw();
    std::string toString() const override { return "[object ClipweaveViewRendraInitialize]"; }

    // The game layer's scales and the contents area for a viewport.
    struct Fit {
        std::optional<double> scaleX, scaleY;
        double x = 0;
        platform::geom::Rectangle contentsArea;
    };
    static Fit fitFor(double viewportWidth, double viewportHeight);

    std::function<void()> drawHandler;
    std::function<void()> completeHandler;
    platform::gpu::SpritePtr layer;
    std::shared_ptr<ClipweaveView> clipweaveView;
    std::shared_ptr<GeneralContainer> generalContainer;
    std::shared_ptr<context::ViewToHook> hook;
    bool uploadReady = false;
    std::vector<std::function<void()>> tasks;
    int32_t frameCount = 0;
    bool completed = true;
    std::shared_ptr<platform::gpu::Image> splashCover;
};

}  // namespace sproutfall::clipweaveView
