/*
 * Builds an image symbol from a texture, its layouts and its placement, and releases it again. The
 * placement is only stored here; the parent container undoes it when it positions the image.
 */
#include "sproutfall/clipweave/display/ClipweaveImage.h"

namespace sproutfall::clipweave::display {

std::shared_ptr<ClipweaveImage> ClipweaveImage::create(std::vector<std::shared_ptr<Layout>> layouts,
                                                       std::shared_ptr<platform::gpu::Texture> texture,
                                                       const platform::geom::Matrix& placement) {
    std::shared_ptr<ClipweaveImage> i(new ClipweaveImage(std::move(texture)));
    i->layouts = std::move(layouts);
    i->matrix = placement;
    return i;
}

// Safe to repeat: a disposed image returns at once.
void ClipweaveImage::dispose() {
    if (isDisposed()) return;
    // The texture stays with its atlas.
    matrix = {};
    layouts.clear();
    Image::dispose();
}

}  // namespace sproutfall::clipweave::display
