#pragma once
// The top of a display tree: a logical area of stageWidth x stageHeight units that the engine
// stretches over its viewport. A touch that hits nothing else hits the stage.
#include <memory>

#include "platform/gpu/DisplayObjectContainer.h"

namespace platform::gpu {

class Stage : public DisplayObjectContainer {
public:
    static std::shared_ptr<Stage> create(double width, double height) {
        return std::shared_ptr<Stage>(new Stage(width, height));
    }
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageWidth(double w) { stageWidth_ = w; }
    void setStageHeight(double h) { stageHeight_ = h; }
    // The colour the picture is cleared with before the stage is drawn (0xRRGGBB).
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    DisplayObject* hitTest(const geom::Point& local) override;

protected:
    Stage(double width, double height) : stageWidth_(width), stageHeight_(height) {}

private:
    double stageWidth_;
    double stageHeight_;
    uint32_t color_ = 0x000000;
};

}  // namespace platform::gpu
