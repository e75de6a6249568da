#pragma once
// What the root gear calls on the view root every frame, beside the logic's contract with it.
#include <memory>

#include "lattix/core/GearHolderLow.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::context {

class View : public LogicToView, public virtual lattix::core::GearHolder {
public:
    virtual void update() = 0;
    // The classic layer the view root puts its own layers in; given once, before it starts.
    virtual void setContext(const platform::gpu::SpritePtr& layer) = 0;
    virtual void inputUpdate() = 0;
    virtual void draw() = 0;
    virtual void asyncUpdate() = 0;
};

}  // namespace sproutfall::context
