#include "sproutfall/device/BackKeyAction.h"

#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::device {

using platform::runtime::Event;
using platform::runtime::KeyboardEvent;

// Goes with the listener: when the application drops the listener (its own end included), the
// handler learns that there is nothing left to unregister.
struct BackKeyAction::ListenerGuard {
    std::weak_ptr<Core> core;
    ~ListenerGuard() {
        if (auto c = core.lock()) c->listening = false;
    }
};

BackKeyAction::BackKeyAction(Action action)
    : core_(std::make_shared<Core>()), application_(&util::PlatformContext::runtime().application()) {
    core_->backAction = std::move(action);
    auto guard = std::make_shared<ListenerGuard>();
    guard->core = core_;
    // The listener holds the handler's state weakly, so the application keeps nothing alive.
    listener_ = application_->addEventListener(KeyboardEvent::KEY_DOWN, [guard](Event& event) {
        if (auto core = guard->core.lock()) press(core, event);
    });
}

BackKeyAction::~BackKeyAction() { dispose(); }

void BackKeyAction::dispose() {
    core_->backAction = nullptr;
    if (!core_->listening) return;
    core_->listening = false;
    application_->removeEventListener(KeyboardEvent::KEY_DOWN, listener_);
}

void BackKeyAction::press(const std::shared_ptr<Core>& core, Event& event) {
    if (!core->isActive) return;
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (!key || key->keyCode != KeyboardEvent::BACK) return;
    event.preventDefault();
    // A copy: the action may dispose this handler, which drops the stored one while it runs.
    Action action = core->backAction;
    if (action) action();
}

}  // namespace sproutfall::device
