#pragma once
// Event subscription by event type: listeners run by descending priority, in the order added
// within one priority, and a listener may stop the ones after it. Bubbling events climb the
// chain of bubbleParent() (the display trees use it) after the target's own listeners.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"

namespace platform::runtime {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = uint64_t;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(const std::string& type, ListenerId id);
    // Drops every listener of one type, or of every type when the type is empty.
    void removeEventListeners(const std::string& type = "");
    bool hasEventListener(const std::string& type) const;
    // Delivers the event to the listeners present when it starts; removed ones are skipped.
    // A bubbling event then goes to each parent in turn, the chain being fixed at the start.
    void dispatchEvent(Event& event);

protected:
    // The next dispatcher up for bubbling events; none by default.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Keeps a dispatcher alive while its listeners run (display objects share their ownership).
    virtual std::shared_ptr<void> keepAlive() { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        int priority;
        std::shared_ptr<Listener> listener;
    };
    void invokeListeners(Event& event);

    std::map<std::string, std::vector<Entry>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform::runtime
