#pragma once
// Event subscription by event type: listeners run by descending priority, in the order added
// within one priority, and a listener may stop the ones after it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::runtime {

struct Event {
    std::string type;
    explicit Event(std::string t) : type(std::move(t)) {}
    virtual ~Event() = default;
    void stopImmediatePropagation() { stopped = true; }
    // Cancels the platform's default action (the back key's quit, for one).
    void preventDefault() { defaultPrevented = true; }
    bool stopped = false;
    bool defaultPrevented = false;
};

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = uint64_t;

    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(const std::string& type, ListenerId id);
    bool hasEventListener(const std::string& type) const;
    // Delivers the event to the listeners present when it starts; removed ones are skipped.
    void dispatchEvent(Event& event);

private:
    struct Entry {
        ListenerId id;
        int priority;
        std::shared_ptr<Listener> listener;
    };
    std::map<std::string, std::vector<Entry>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform::runtime
