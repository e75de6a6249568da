#pragma once
// Draws a display object of either layer into a bitmap in memory, over what the bitmap holds
// (pictures built at run time: an atlas of pre-drawn cells, a share picture).
#include <optional>

#include "platform/geom/Matrix.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/image/BitmapData.h"

namespace platform::gpu {

class BitmapDrawing {
public:
    // The matrix takes the place of the object's own placement (its own when none), as when
    // drawing into a render texture.
    static void draw(RenderDevice& device, image::BitmapData& bitmap, DisplayObject& object,
                     const std::optional<geom::Matrix>& matrix = std::nullopt);
};

}  // namespace platform::gpu
