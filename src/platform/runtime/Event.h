#pragma once
// An event sent through an EventDispatcher: its type, and the flags its listeners set on it.
#include <string>

namespace platform::runtime {

class EventDispatcher;

struct Event {
    std::string type;
    // A bubbling event goes on from its target to the target's parents (display objects).
    bool bubbles = false;

    explicit Event(std::string t, bool bubbling = false) : type(std::move(t)), bubbles(bubbling) {}
    virtual ~Event() = default;

    // Stops every listener after the current one, on this dispatcher and on the parents.
    void stopImmediatePropagation() {
        stopped = true;
        propagationStopped = true;
    }
    // Lets the listeners of the current dispatcher finish, then stops the event going further up.
    void stopPropagation() { propagationStopped = true; }
    // Cancels the platform's default action (the back key's quit, for one).
    void preventDefault() { defaultPrevented = true; }

    bool stopped = false;
    bool propagationStopped = false;
    bool defaultPrevented = false;
    // The dispatcher the event was sent to, and the one whose listeners run now.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

}  // namespace platform::runtime
