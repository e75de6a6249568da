#pragma once
// Turns the platform's per-frame event into calls of the registered frame handlers.
#include <functional>
#include <memory>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/DisplayObject.h"

namespace sproutfall::util {

class GlobalDispatcher : public lattix::core::GearHolderImpl {
public:
    // Listens to the display object's frame event until this node is removed.
    void setFlashContext(const std::shared_ptr<platform::gpu::DisplayObject>& current);
    void addFrameHandler(std::function<void()> handler) { frameHandlerList_.push_back(std::move(handler)); }
    // Calls every handler in order; one added during a pass is called in the same pass.
    void frame();
    std::string toString() const override { return "[object GlobalDispatcher]"; }

private:
    std::vector<std::function<void()>> frameHandlerList_;
    std::shared_ptr<platform::gpu::DisplayObject> current_;
};

}  // namespace sproutfall::util
