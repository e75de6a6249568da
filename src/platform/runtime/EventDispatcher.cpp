#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

namespace platform::runtime {

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                                              int priority) {
    auto& list = listeners_[type];
    const ListenerId id = nextId_++;
    Entry e{id, priority, std::make_shared<Listener>(std::move(listener))};
    // After every listener of the same or a higher priority.
    auto at = std::find_if(list.begin(), list.end(), [&](const Entry& x) { return x.priority < priority; });
    list.insert(at, std::move(e));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }), list.end());
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
    auto it = listeners_.find(event.type);
    if (it == listeners_.end()) return;
    std::vector<Entry> snapshot = it->second;
    for (const Entry& e : snapshot) {
        if (event.stopped) break;
        auto& live = listeners_[event.type];
        bool present = std::any_of(live.begin(), live.end(), [&](const Entry& x) { return x.id == e.id; });
        if (present) (*e.listener)(event);
    }
}

}  // namespace platform::runtime
