/*
 * Composes the bitmap and the object on an offscreen canvas and reads the result back into the
 * same bitmap, then gives the device the target it had before the call.
 */
#include "platform/gpu/BitmapDrawing.h"

#include "platform/gpu/RenderTexture.h"

namespace platform::gpu {

void BitmapDrawing::draw(RenderDevice& device, image::BitmapData& bitmap, DisplayObject& object,
                         const std::optional<geom::Matrix>& matrix) {
    TextureSource* previous = device.target();
    auto canvas = RenderTexture::create(device, bitmap.width(), bitmap.height());
    // The bitmap's pixels go in unchanged, alpha included, and the object is drawn over them.
    {
        // The texture takes over a shared bitmap, while the caller's is only a reference, so it
        // gets a copy.
        auto snapshot = std::make_shared<image::BitmapData>(bitmap.width(), bitmap.height(), bitmap.transparent());
        snapshot->copyPixels(bitmap, bitmap.rect(), 0, 0);
        auto pixels = device.createTexture(std::move(snapshot));
        // Blending would mix translucent pixels into the canvas; without it they replace what is
        // there.
        SDL_SetTextureBlendMode(pixels->sdlTexture(), SDL_BLENDMODE_NONE);
        device.setTarget(canvas->source().get());
        SDL_RenderCopy(device.renderer(), pixels->sdlTexture(), nullptr, nullptr);
    }
    canvas->draw(object, matrix);
    device.setTarget(canvas->source().get());
    auto drawn = device.readPixels({0, 0, bitmap.width(), bitmap.height()});
    device.setTarget(previous);
    bitmap.copyPixels(*drawn, drawn->rect(), 0, 0);
}

}  // namespace platform::gpu
