#pragma once
// An image symbol on the display tree: one texture, with the bitmap's placement in the symbol as
// its own matrix.
#include <memory>
#include <vector>

#include "platform/gpu/Image.h"
#include "sproutfall/clipweave/display/ILayoutAdjusted.h"

namespace sproutfall::clipweave::display {

class ClipweaveImage : public platform::gpu::Image, public ILayoutAdjusted {
public:
    static std::shared_ptr<ClipweaveImage> create(std::vector<std::shared_ptr<Layout>> layouts,
                                                  std::shared_ptr<platform::gpu::Texture> texture,
                                                  const platform::geom::Matrix& placement);
    void dispose() override;
    platform::gpu::DisplayObject& displayObject() override { return *this; }

private:
    explicit ClipweaveImage(std::shared_ptr<platform::gpu::Texture> texture) : Image(std::move(texture)) {}
};

}  // namespace sproutfall::clipweave::display
