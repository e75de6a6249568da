#pragma once
// One-shot event subscription.
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/EventDispatcher.h"

namespace platform::runtime {

class HandlerUtil {
public:
    // The handler gets the first event of the type; the subscription is gone before it runs.
    static void once(EventDispatcher& dispatcher, const std::string& type, std::function<void(Event&)> handler) {
        auto id = std::make_shared<EventDispatcher::ListenerId>(0);
        auto* source = &dispatcher;
        *id = dispatcher.addEventListener(type, [source, type, id, handler](Event& e) {
            source->removeEventListener(type, *id);
            handler(e);
        });
    }
};

}  // namespace platform::runtime
