#pragma once
// A handler of the device's hardware back key. While active, a press has the platform's default
// (leaving the application) cancelled and runs the action. Every live handler hears each press,
// in the order the handlers were made; one made during a press first hears the next one. A
// handler, or what owns it, may be disposed by its own action.
#include <functional>
#include <memory>

#include "lattix/util/Object.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventDispatcher.h"

namespace sproutfall::device {

class BackKeyAction : public lattix::util::Object {
public:
    using Action = std::function<void()>;

    // Active, and listening to the key-down events of the installed runtime's application.
    explicit BackKeyAction(Action action = {});
    ~BackKeyAction() override;
    BackKeyAction(const BackKeyAction&) = delete;
    BackKeyAction& operator=(const BackKeyAction&) = delete;

    bool isActive() const { return core_->isActive; }
    void setActive(bool flag) { core_->isActive = flag; }
    void resetAction(Action action) { core_->backAction = std::move(action); }
    // Drops the action and stops listening; a second call does nothing.
    void dispose();

    // The key-down listener.
    void onPressKey(platform::runtime::Event& event) { press(core_, event); }

    std::string toString() const override { return "[object BackKeyAction]"; }

private:
    struct Core {
        bool isActive = true;
        Action backAction;
        // False once the application dropped the listener, by dispose or by its own end.
        bool listening = true;
    };
    struct ListenerGuard;
    static void press(const std::shared_ptr<Core>& core, platform::runtime::Event& event);

    std::shared_ptr<Core> core_;
    platform::runtime::EventDispatcher* application_;
    platform::runtime::EventDispatcher::ListenerId listener_;
};

}  // namespace sproutfall::device
