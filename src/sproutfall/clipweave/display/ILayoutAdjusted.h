#pragma once
// The common face of the three display kinds that the builder makes: what a container reads of
// each child to place it frame by frame (its layouts in the parent, and its own matrix, which the
// parent undoes before it applies a layout).
#include <memory>
#include <vector>

#include "platform/geom/Matrix.h"
#include "platform/gpu/DisplayObject.h"
#include "sproutfall/clipweave/Layout.h"

namespace sproutfall::clipweave::display {

class ILayoutAdjusted {
public:
    virtual ~ILayoutAdjusted() = default;
    // The display object itself.
    virtual platform::gpu::DisplayObject& displayObject() = 0;

    // Entry i for the parent's frame i + 1; an empty entry or a frame past the end hides it.
    std::vector<std::shared_ptr<Layout>> layouts;
    platform::geom::Matrix matrix;
    // The point of the object's own space that stands on its layout's origin: an animation's
    // registration point, kept here because a layout replaces the object's pivot.
    platform::geom::Point registration;
};

}  // namespace sproutfall::clipweave::display
