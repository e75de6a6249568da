#pragma once
// Shows the error dialog on its own classic layer, above the view's layers.
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::operation {

class ErrorDialogView : public lattix::core::GearHolderImpl {
public:
    explicit ErrorDialogView(platform::gpu::SpritePtr layer) : flashLayer(std::move(layer)) {}
    std::string toString() const override { return "[object ErrorDialogView]"; }

    platform::gpu::SpritePtr flashLayer;
};

}  // namespace sproutfall::operation
