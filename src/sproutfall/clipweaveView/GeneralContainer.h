#pragma once
// Holds the shared pooled display builder: the start-up view installs a fresh one, the GPU
// start-up uploads the asset sets into it, the battle views take it from here.
#include <memory>

#include "lattix/util/Object.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::clipweaveView {

class GeneralContainer : public lattix::util::Object {
public:
    void setContext(std::shared_ptr<clipweave::display::ExtendedGpuOperator> builder) {
        gpuOperator = std::move(builder);
    }
    std::string toString() const override { return "[object GeneralContainer]"; }

    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
};

}  // namespace sproutfall::clipweaveView
