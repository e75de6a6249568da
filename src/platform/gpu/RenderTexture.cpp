/*
 * Switches the device to its own render target for each draw or clear and afterwards puts back the
 * target that was set before. Drawing goes through a Painter made for that one call.
 */
#include "platform/gpu/RenderTexture.h"

#include "platform/gpu/Painter.h"

namespace platform::gpu {

RenderTexture::RenderTexture(RenderDevice& device, std::shared_ptr<TextureSource> target)
    : Texture(std::move(target)), device_(device) {}

std::shared_ptr<RenderTexture> RenderTexture::create(RenderDevice& device, int width, int height) {
    return std::make_shared<RenderTexture>(device, device.createRenderTarget(width, height));
}

void RenderTexture::draw(DisplayObject& object, const std::optional<geom::Matrix>& matrix, double alpha) {
    TextureSource* previous = device_.target();
    Painter painter(device_);
    painter.setTarget(source().get());
    RenderState state;
    state.matrix = matrix ? *matrix : object.transformationMatrix();
    state.alpha = alpha * object.alpha();
    state.red = object.redMultiplier();
    state.green = object.greenMultiplier();
    state.blue = object.blueMultiplier();
    object.render(painter, state);
    // Painter::setTarget returns without sending anything when the target does not change, so the
    // quads are sent here in case this texture was already the target.
    painter.flush();
    painter.setTarget(previous);
}

void RenderTexture::clear(uint32_t argb) {
    TextureSource* previous = device_.target();
    device_.setTarget(source().get());
    device_.clearTarget(argb);
    device_.setTarget(previous);
}

}  // namespace platform::gpu
