/*
 * Hands its rectangle to the painter without a texture, so it is filled with the tinted colour,
 * and maps the same rectangle for its bounds.
 */
#include "platform/gpu/Quad.h"

#include "platform/gpu/Painter.h"

namespace platform::gpu {

geom::Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, localWidth_, localHeight_});
}

void Quad::render(Painter& painter, const RenderState& state) {
    painter.drawQuad(state.matrix, {0, 0, localWidth_, localHeight_}, nullptr, state.tint(color_), state.alpha);
}

}  // namespace platform::gpu
