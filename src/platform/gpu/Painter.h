#pragma once
// Draws quads for both display layers: it collects consecutive quads that share a texture,
// smoothing and clip rectangle, and sends each such run to the renderer in one
// SDL_RenderGeometry call.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

class Painter {
public:
    explicit Painter(RenderDevice& device) : device_(device) {}

    RenderDevice& device() { return device_; }
    // Draws into the target from now on (null: the output); ends the run before.
    void setTarget(TextureSource* target);
    // Limits drawing to an area of the target in its pixels; none: no limit.
    void setClip(const std::optional<SDL_Rect>& clip);
    const std::optional<SDL_Rect>& clip() const { return clip_; }

    // One quad: the local rectangle mapped by the matrix into target pixels. With a texture, the
    // texture's region fills the rectangle, tinted by the colour; without one, plain colour.
    void drawQuad(const geom::Matrix& matrix, const geom::Rectangle& local, const Texture* texture, uint32_t rgb,
                  double alpha, bool smoothing = true);
    // Sends what was collected.
    void flush();

    // One renderer call as it was sent, for benchmarks that send the same drawing raw.
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // From now on a copy of every call sent goes into `runs` too (null: no longer).
    void captureRuns(std::vector<Run>* runs) { capture_ = runs; }

    // Renderer calls and quads since the last resetStats().
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }
    void resetStats() {
        drawCalls_ = 0;
        quads_ = 0;
    }

private:
    // A textured quad as the software renderer needs it: in pieces, on whole texels and pixels.
    void softwareQuad(const geom::Matrix& m, const geom::Rectangle& local, const Texture& texture,
                      const SDL_Color& color);

    RenderDevice& device_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::shared_ptr<TextureSource> texture_;  // held until its run is sent
    bool smoothing_ = true;
    std::optional<SDL_Rect> clip_;
    int drawCalls_ = 0;
    int quads_ = 0;
    std::vector<Run>* capture_ = nullptr;
};

}  // namespace platform::gpu
