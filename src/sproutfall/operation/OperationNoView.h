#pragma once
// The operation view of every build profile: shows nothing and raises nothing.
#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/operation/OperationView.h"

namespace sproutfall::operation {

class OperationNoView : public lattix::core::GearHolderImpl, public OperationView {
public:
    void updateLog(int32_t) override {}
    void setContext(const platform::gpu::SpritePtr& layer) override {
        if (layer) layer->setVisible(false);
    }
    void displayFile(const std::vector<lattix::reproduce::DisplaySnapshot>&) override {}
    std::string toString() const override { return "[object OperationNoView]"; }
};

}  // namespace sproutfall::operation
