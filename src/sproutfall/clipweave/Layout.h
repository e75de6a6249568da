#pragma once
// Where a child stands in one frame of its parent container: its index among the parent's
// children (0 at the bottom) and its transform within the parent.
#include <cstdint>
#include <memory>

#include "sproutfall/clipweave/GeometricTransform.h"

namespace sproutfall::clipweave {

class Layout : public lattix::util::serial::Record {
    LATTIX_RECORD(Layout)
public:
    static constexpr const char* kQualifiedName = "clipweave.Layout";

    int32_t depth = 0;
    std::shared_ptr<GeometricTransform> transform;

    explicit Layout(int32_t depth_ = 0, std::shared_ptr<GeometricTransform> transform_ = nullptr)
        : depth(depth_), transform(std::move(transform_)) {}
};

}  // namespace sproutfall::clipweave
