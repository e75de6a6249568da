#pragma once
// The contract of an operation view: a developer panel on the top-most classic layer.
#include <vector>

#include "lattix/core/GearHolderLow.h"
#include "lattix/reproduce/DisplaySnapshot.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::operation {

class OperationView : public virtual lattix::core::GearHolderLow {
public:
    virtual void updateLog(int32_t count) = 0;
    virtual void setContext(const platform::gpu::SpritePtr& layer) = 0;
    virtual void displayFile(const std::vector<lattix::reproduce::DisplaySnapshot>& snapshots) = 0;
};

}  // namespace sproutfall::operation
