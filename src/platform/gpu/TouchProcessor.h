#pragma once
// Turns one pointer (the mouse, or scripted input) into touches on a stage: a press begins a
// touch on the top-most object hit, moves and the release go to that same object, and a pointer
// that is not pressed hovers over whatever it is on. One pointer only: multitouch is off.
#include <memory>

#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"

namespace platform::gpu {

class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    // Positions are in stage units.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    bool isPressed() const { return pressed_ != nullptr; }

private:
    void send(const Touch& touch, const DisplayObjectPtr& to);

    Stage& stage_;
    std::unique_ptr<Touch> pressed_;
    DisplayObjectPtr hoverTarget_;
    double lastX_ = 0, lastY_ = 0;
    int nextId_ = 1;
};

}  // namespace platform::gpu
