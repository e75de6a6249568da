/*
 * Keeps one list of listeners per event type, sorted as listeners are added, so that sending an
 * event is a plain walk down a list. addEventListener hands out the id that removeEventListener
 * takes. dispatchEvent sets the target and settles which dispatchers the event visits;
 * invokeListeners makes each visit. Listeners may add or remove listeners while they run, because
 * the walk goes over a copy.
 */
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
    // With priorities 5, 0, 0 in the list, a new 0 goes to the end and a new 3 lands between the 5
    // and the first 0.
    list.insert(at, std::move(e));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }), list.end());
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) {
        listeners_.clear();
    } else {
        listeners_.erase(type);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type);
    if (it == listeners_.end() || it->second.empty()) return;
    event.currentTarget = this;
    // The copied entries share each Listener, so one that removes itself while running (as
    // HandlerUtil::once does) is not destroyed under its own feet. The live list is searched again
    // before each call because an earlier listener may have removed a later one.
    std::vector<Entry> snapshot = it->second;
    for (const Entry& e : snapshot) {
        if (event.stopped) break;
        auto live = listeners_.find(event.type);
        if (live == listeners_.end()) break;
        bool present =
            std::any_of(live->second.begin(), live->second.end(), [&](const Entry& x) { return x.id == e.id; });
        if (present) (*e.listener)(event);
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    if (!event.bubbles) {
        auto guard = keepAlive();
        invokeListeners(event);
        return;
    }
    // The chain is taken before any listener runs, so a listener that moves or removes an
    // object does not change where this event goes.
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<void>>> chain;
    for (EventDispatcher* d = this; d != nullptr; d = d->bubbleParent()) chain.emplace_back(d, d->keepAlive());
    for (auto& [d, guard] : chain) {
        d->invokeListeners(event);
        if (event.propagationStopped) break;
    }
}

}  // namespace platform::runtime
