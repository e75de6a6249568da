/*
 * Shows a picture as one quad, uploading its pixels on the first render instead of in the
 * constructor. Later renders compare the picture's version with the one last uploaded and refresh
 * the texture when they differ.
 */
#include "platform/classic/Bitmap.h"

#include "platform/gpu/Painter.h"

namespace platform::classic {

Bitmap::Bitmap(std::shared_ptr<const image::BitmapData> bitmap, bool smoothing)
    : bitmap_(std::move(bitmap)), smoothing_(smoothing) {
    setInteractive(false);
}

void Bitmap::setBitmapData(std::shared_ptr<const image::BitmapData> b) {
    bitmap_ = std::move(b);
    // Versions are compared as bare numbers, so a new picture with the old one's version would
    // look already uploaded; dropping the texture forces a new one.
    texture_.reset();
}

geom::Rectangle Bitmap::getBounds(const gpu::DisplayObject* targetSpace) const {
    // Without a picture the bounds are an empty rectangle at the object's origin.
    const double w = bitmap_ ? bitmap_->width() : 0, h = bitmap_ ? bitmap_->height() : 0;
    return getTransformationMatrix(targetSpace).transformRect({0, 0, w, h});
}

void Bitmap::render(gpu::Painter& painter, const gpu::RenderState& state) {
    if (!bitmap_) return;
    // The picture's pixels may change after it was shown; the texture follows them.
    if (!texture_ || !texture_->sdlTexture()) {
        texture_ = painter.device().createTexture(bitmap_);
        uploadedVersion_ = bitmap_->version();
    } else if (uploadedVersion_ != bitmap_->version()) {
        texture_->update(bitmap_);
        uploadedVersion_ = bitmap_->version();
    }
    const gpu::Texture texture(texture_);
    painter.drawQuad(state.matrix, {0, 0, double(bitmap_->width()), double(bitmap_->height())}, &texture,
                     state.tint(0xFFFFFF), state.alpha, smoothing_);
}

void Bitmap::dispose() {
    if (isDisposed()) return;
    texture_.reset();
    gpu::DisplayObject::dispose();
}

}  // namespace platform::classic
