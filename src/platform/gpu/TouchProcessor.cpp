/*
 * Keeps the state of one pointer between calls and sends each change as an event with a single
 * touch. While pressed_ is set, moves go to the target stored at the press without a new hit test;
 * otherwise each move tests the stage again and compares the result with hoverTarget_.
 */
#include "platform/gpu/TouchProcessor.h"

namespace platform::gpu {

namespace {

DisplayObjectPtr hitOn(Stage& stage, double x, double y) {
    DisplayObject* hit = stage.hitTest({x, y});
    // Shared ownership keeps the object alive while listeners run, even if one removes it from the
    // tree.
    return hit ? hit->shared_from_this() : nullptr;
}

}  // namespace

void TouchProcessor::send(const Touch& touch, const DisplayObjectPtr& to) {
    if (!to) return;
    TouchEvent event({touch});
    to->dispatchEvent(event);
}

void TouchProcessor::pointerDown(double x, double y) {
    // A second press without a release first ends the touch in progress, so its target still gets
    // its Ended.
    if (pressed_) pointerUp(x, y);
    DisplayObjectPtr target = hitOn(stage_, x, y);
    lastX_ = x;
    lastY_ = y;
    if (!target) return;  // outside the stage: no touch
    hoverTarget_.reset();
    pressed_ = std::make_unique<Touch>();
    // Presses count up from 1; id 0 is used for hovering.
    pressed_->id = nextId_++;
    pressed_->phase = TouchPhase::Began;
    pressed_->globalX = pressed_->previousGlobalX = x;
    pressed_->globalY = pressed_->previousGlobalY = y;
    pressed_->target = target;
    send(*pressed_, target);
}

void TouchProcessor::pointerMove(double x, double y) {
    if (pressed_) {
        pressed_->previousGlobalX = pressed_->globalX;
        pressed_->previousGlobalY = pressed_->globalY;
        pressed_->globalX = x;
        pressed_->globalY = y;
        pressed_->phase = TouchPhase::Moved;
        // This copy keeps the target valid if a listener releases the pointer and so clears
        // pressed_.
        const DisplayObjectPtr target = pressed_->target;
        send(*pressed_, target);
        return;
    }
    Touch hover;
    hover.id = 0;
    hover.phase = TouchPhase::Hover;
    hover.previousGlobalX = lastX_;
    hover.previousGlobalY = lastY_;
    hover.globalX = x;
    hover.globalY = y;
    lastX_ = x;
    lastY_ = y;
    hover.target = hitOn(stage_, x, y);
    // The object the pointer left hears of it once, with a touch that is no longer on it.
    if (hoverTarget_ && hoverTarget_ != hover.target) send(hover, hoverTarget_);
    hoverTarget_ = hover.target;
    send(hover, hover.target);
}

void TouchProcessor::pointerUp(double x, double y) {
    if (!pressed_) return;
    // Taken out before sending, so listeners already see isPressed() as false and may start a new
    // press.
    std::unique_ptr<Touch> touch = std::move(pressed_);
    touch->previousGlobalX = touch->globalX;
    touch->previousGlobalY = touch->globalY;
    touch->globalX = x;
    touch->globalY = y;
    touch->phase = TouchPhase::Ended;
    // The next hover takes its previous position from here.
    lastX_ = x;
    lastY_ = y;
    send(*touch, touch->target);
}

}  // namespace platform::gpu
