#pragma once
// "keyDown" on the application: a key was pressed. The hardware back key (Escape, AC Back) has
// the code BACK; its default action, leaving the game, is cancelled with preventDefault().
#include <cstdint>

#include "platform/runtime/Event.h"

namespace platform::runtime {

struct KeyboardEvent : Event {
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr uint32_t BACK = 0x01000016;

    explicit KeyboardEvent(uint32_t code) : Event(KEY_DOWN), keyCode(code) {}
    // BACK, or the SDL key code of any other key.
    uint32_t keyCode;
};

}  // namespace platform::runtime
