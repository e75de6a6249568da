#pragma once
// The graphics device under both display layers: an SDL renderer with the textures made on it.
// It recreates every texture after a device reset and tells whoever listens that it happened.
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/gpu/TextureSource.h"
#include "platform/image/BitmapData.h"

namespace platform::gpu {

class RenderDevice {
public:
    // Takes ownership of the renderer.
    explicit RenderDevice(SDL_Renderer* renderer);
    // A device that draws into a bitmap in memory, with no window (tests, tools, benchmarks).
    static std::unique_ptr<RenderDevice> createSoftware(int width, int height);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the renderer draws on the processor (a headless run, the fallback without OpenGL).
    bool software() const { return software_; }
    // The size of what the renderer draws into when no target is set, in pixels.
    SDL_Point outputSize() const;

    // A texture holding the pixels; the pixels are kept for a reset.
    std::shared_ptr<TextureSource> createTexture(std::shared_ptr<const image::BitmapData> pixels);
    // A render target, cleared to transparent.
    std::shared_ptr<TextureSource> createRenderTarget(int width, int height);
    // Makes every texture again after a device reset; a targets-only reset clears the targets.
    void recover(bool deviceReset);
    // How many resets the device has been through.
    int resetCount() const { return resets_; }

    // Sets where drawing goes: a render target, or the output when null.
    void setTarget(TextureSource* target);
    TextureSource* target() const { return target_; }
    void clearTarget(uint32_t argb);
    // Reads the pixels of the current target (or output) back into a bitmap.
    std::shared_ptr<image::BitmapData> readPixels(const SDL_Rect& area) const;

private:
    SDL_Texture* makeSdlTexture(TextureSource& source);
    SDL_Surface* ownSurface_ = nullptr;
    SDL_Renderer* renderer_;
    TextureSource* target_ = nullptr;
    std::vector<std::weak_ptr<TextureSource>> sources_;
    std::shared_ptr<RenderDevice*> self_;
    int resets_ = 0;
    bool software_ = false;
};

}  // namespace platform::gpu
