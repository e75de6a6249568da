/*
 * Runs a stage: it queues engine events, passes pointer positions and time on, and draws the
 * result. Event names collect in pending_ until dispatchPendingEvents sends them in order.
 * started_ gates the tweens and pointer input, except the release of a held touch, and rendering_
 * gates drawing. stageToScreen is the one mapping between both spaces: drawing uses it forwards,
 * pointer input inverted.
 */
#include "platform/gpu/Rendra.h"

#include <cmath>

namespace platform::gpu {

Rendra::Rendra(RenderDevice& device, int screenWidth, int screenHeight)
    : device_(device),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      viewPort_{0, 0, double(screenWidth), double(screenHeight)},
      stage_(Stage::create(screenWidth, screenHeight)),
      touches_(*stage_) {}

void Rendra::initialize() {
    if (initialized_) return;
    initialized_ = true;
    pending_.push_back(CONTEXT3D_CREATE);
}

void Rendra::start() {
    started_ = rendering_ = true;
    // A start after stop() does not ask for a second root.
    if (!rootRequested_) {
        rootRequested_ = true;
        pending_.push_back(ROOT_CREATED);
    }
}

void Rendra::stop(bool suspendRendering) {
    started_ = false;
    rendering_ = !suspendRendering;
}

geom::Matrix Rendra::stageToScreen() const {
    // A stage 400 wide in a viewport 800 wide at x 100 gives sx 2, so stage x 50 lands on screen x
    // 200. A stage side of zero uses scale 1 to avoid dividing by it.
    const double sx = stage_->stageWidth() > 0 ? viewPort_.width / stage_->stageWidth() : 1;
    const double sy = stage_->stageHeight() > 0 ? viewPort_.height / stage_->stageHeight() : 1;
    return {sx, 0, 0, sy, viewPort_.x, viewPort_.y};
}

geom::Point Rendra::toStage(double screenX, double screenY) const {
    return stageToScreen().inverted().transformPoint(screenX, screenY);
}

void Rendra::dispatchPendingEvents(const runtime::EntryGuard& guard) {
    std::vector<std::string> events;
    // The queue is emptied before sending, so a listener may queue further events while the loop
    // runs; those wait for the next call.
    events.swap(pending_);
    for (const std::string& type : events) {
        // The root is on the stage before the event goes out, so listeners can already use root().
        if (type == ROOT_CREATED) {
            root_ = Sprite::create();
            stage_->addChildAt(root_, 0);
        }
        guard([&] {
            runtime::Event e(type);
            dispatchEvent(e);
        });
    }
}

void Rendra::pointerDown(double screenX, double screenY) {
    if (!started_) return;
    const geom::Point p = toStage(screenX, screenY);
    touches_.pointerDown(p.x, p.y);
}

void Rendra::pointerMove(double screenX, double screenY) {
    if (!started_) return;
    const geom::Point p = toStage(screenX, screenY);
    touches_.pointerMove(p.x, p.y);
}

void Rendra::pointerUp(double screenX, double screenY) {
    // A release always ends a held touch, even when the engine stopped meanwhile.
    if (!started_ && !touches_.isPressed()) return;
    const geom::Point p = toStage(screenX, screenY);
    touches_.pointerUp(p.x, p.y);
}

void Rendra::advanceTime(double seconds, const runtime::EntryGuard& guard) {
    if (started_) juggler_.advanceTime(seconds, guard);
}

void Rendra::render(Painter& painter, const geom::Matrix& screenToTarget) {
    if (!rendering_) return;
    const geom::Matrix toTarget = stageToScreen().concat(screenToTarget);
    // The viewport is cleared with the stage colour first.
    painter.drawQuad(toTarget, {0, 0, stage_->stageWidth(), stage_->stageHeight()}, nullptr, stage_->color(), 1.0);
    RenderState state;
    state.matrix = toTarget;
    if (auto s = stage_->stateWithin(state)) stage_->render(painter, *s);
    painter.flush();
}

void Rendra::drawToBitmap(image::BitmapData& out) {
    TextureSource* previous = device_.target();
    auto target = device_.createRenderTarget(out.width(), out.height());
    {
        Painter painter(device_);
        painter.setTarget(target.get());
        // An opaque bitmap starts from opaque black, so parts outside the viewport come out black
        // and not transparent.
        device_.clearTarget(out.transparent() ? 0x00000000 : 0xFF000000);
        const bool wasRendering = rendering_;
        // render() returns at once while rendering_ is false, so it is forced on to get a picture
        // from a stopped engine too.
        rendering_ = true;
        render(painter, {});
        rendering_ = wasRendering;
        painter.flush();
        auto picture = device_.readPixels({0, 0, out.width(), out.height()});
        painter.setTarget(previous);
        out.copyPixels(*picture, picture->rect(), 0, 0);
    }
}

void Rendra::handleDeviceReset(bool deviceReset) {
    device_.recover(deviceReset);
    // recover has already run when these events are sent, so listeners find the textures made
    // again.
    pending_.push_back(CONTEXT3D_LOST);
    if (initialized_) pending_.push_back(CONTEXT3D_CREATE);
}

}  // namespace platform::gpu
