#pragma once
// A pointer event of the classic layer: "mouseDown", "mouseUp", "click" and "mouseMove" bubble
// from the object under the pointer to the stage; "rollOver" and "rollOut" go to each object the
// pointer comes onto or leaves, and do not bubble.
#include "platform/runtime/Event.h"

namespace platform::classic {

struct MouseEvent : runtime::Event {
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    MouseEvent(const char* type_, double x, double y, bool bubbling)
        : runtime::Event(type_, bubbling), stageX(x), stageY(y) {}
    // The pointer on the classic stage, in screen pixels.
    double stageX;
    double stageY;
};

}  // namespace platform::classic
