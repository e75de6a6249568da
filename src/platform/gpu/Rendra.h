#pragma once
// The GPU 2D display engine: a stage of fixed logical size stretched over a viewport of the
// screen, its tween scheduler, its touches, and the device events of its context. The runtime
// drives it: between frames it sends the pending engine events, the touches and the tweens'
// time; after each frame it draws the stage.
//
// Engine events (plain events on the engine):
//   "context3DCreate"  the context is ready; first after initialize(), again after each reset
//   "context3DLost"    the device was reset and every texture was made again from its pixels
//                      (render textures come back cleared); "context3DCreate" follows
//   "rootCreated"      the root sprite was put on the stage, after the first start()
#include <memory>
#include <vector>

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchProcessor.h"
#include "platform/gpu/TweenScheduler.h"
#include "platform/image/BitmapData.h"
#include "platform/runtime/EntryGuard.h"
#include "platform/runtime/EventDispatcher.h"

namespace platform::gpu {

class Rendra : public runtime::EventDispatcher {
public:
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* CONTEXT3D_LOST = "context3DLost";
    static constexpr const char* ROOT_CREATED = "rootCreated";

    // The screen is the device's full-screen size in pixels; the viewport starts as all of it.
    Rendra(RenderDevice& device, int screenWidth, int screenHeight);

    RenderDevice& device() { return device_; }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    // The empty root sprite, once "rootCreated" was sent; null before.
    const SpritePtr& root() const { return root_; }
    TweenScheduler& juggler() { return juggler_; }

    // Asks for the context; "context3DCreate" comes between the next frames. Once only.
    void initialize();
    bool isInitialized() const { return initialized_; }
    void start();
    // Stops tweens and touches; with suspendRendering the stage is not drawn either.
    void stop(bool suspendRendering = false);
    bool isStarted() const { return started_; }
    bool isRendering() const { return rendering_; }

    const geom::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const geom::Rectangle& r) { viewPort_ = r; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Stage units to screen pixels (the stage stretched over the viewport).
    geom::Matrix stageToScreen() const;

    // Called by the runtime between frames, in this order.
    void dispatchPendingEvents(const runtime::EntryGuard& guard = runtime::callDirectly);
    void pointerDown(double screenX, double screenY);
    void pointerMove(double screenX, double screenY);
    void pointerUp(double screenX, double screenY);
    void advanceTime(double seconds, const runtime::EntryGuard& guard = runtime::callDirectly);

    // Draws the stage with screen pixels mapped into the painter's target by the matrix.
    void render(Painter& painter, const geom::Matrix& screenToTarget);
    // Draws the stage's current picture into a bitmap of screen pixels (the viewport's part of
    // it); the classic layer is not part of it.
    void drawToBitmap(image::BitmapData& out);

    // A device reset: makes every texture again and sends "context3DLost", "context3DCreate".
    void handleDeviceReset(bool deviceReset);
    void simulateContextLoss() { handleDeviceReset(true); }

private:
    geom::Point toStage(double screenX, double screenY) const;

    RenderDevice& device_;
    int screenWidth_;
    int screenHeight_;
    geom::Rectangle viewPort_;
    std::shared_ptr<Stage> stage_;
    SpritePtr root_;
    TweenScheduler juggler_;
    TouchProcessor touches_;
    std::vector<std::string> pending_;
    bool initialized_ = false;
    bool started_ = false;
    bool rendering_ = false;
    bool rootRequested_ = false;
};

}  // namespace platform::gpu
