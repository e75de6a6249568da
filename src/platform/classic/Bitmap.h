#pragma once
// A picture on the classic layer. It is not a target of the pointer itself: a click on it is a
// click on the clip that holds it.
#include <memory>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TextureSource.h"
#include "platform/image/BitmapData.h"

namespace platform::classic {

class Bitmap : public gpu::DisplayObject {
public:
    static std::shared_ptr<Bitmap> create(std::shared_ptr<const image::BitmapData> bitmap, bool smoothing = false) {
        return std::shared_ptr<Bitmap>(new Bitmap(std::move(bitmap), smoothing));
    }
    const std::shared_ptr<const image::BitmapData>& bitmapData() const { return bitmap_; }
    void setBitmapData(std::shared_ptr<const image::BitmapData> b);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    geom::Rectangle getBounds(const gpu::DisplayObject* targetSpace) const override;
    void render(gpu::Painter& painter, const gpu::RenderState& state) override;
    void dispose() override;

protected:
    Bitmap(std::shared_ptr<const image::BitmapData> bitmap, bool smoothing);

private:
    std::shared_ptr<const image::BitmapData> bitmap_;
    bool smoothing_;
    std::shared_ptr<gpu::TextureSource> texture_;
    uint64_t uploadedVersion_ = 0;
};

}  // namespace platform::classic
