#pragma once
// A texture that display objects are drawn into; it keeps what is drawn, each draw adding to it,
// until it is cleared. A device reset clears it.
#include <memory>
#include <optional>

#include "platform/geom/Matrix.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

class RenderTexture : public Texture {
public:
    // Transparent at first.
    static std::shared_ptr<RenderTexture> create(RenderDevice& device, int width, int height);

    // Draws the object with the matrix in place of its own placement (its own when none),
    // whether it is visible or not, its alpha multiplied by `alpha`.
    void draw(DisplayObject& object, const std::optional<geom::Matrix>& matrix = std::nullopt, double alpha = 1);
    // Fills it with one colour (0xAARRGGBB; transparent by default).
    void clear(uint32_t argb = 0);

    RenderTexture(RenderDevice& device, std::shared_ptr<TextureSource> target);

private:
    RenderDevice& device_;
};

}  // namespace platform::gpu
