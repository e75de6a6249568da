#pragma once
// The battle counter on the battle view's UI layer: a label picture and one picture per digit,
// left-aligned, each digit set at its own width; a new value replaces only the digit pictures
// whose digit changed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "sproutfall/scene/battle/system/TimeCountPeek.h"
#include "sproutfall/scene/battle/system/TimeCountViewOrder.h"
#include "sproutfall/scene/battle/system/TimeCountViewPattern.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::system {

class TimeCountClipweaveView : public lattix::core::GearHolderImpl, public TimeCountViewOrder {
    LATTIX_GEAR_META(TimeCountClipweaveView)
public:
    // Where the label stands; the digits share its y.
    static const platform::geom::Point POINT;
    // How far right of the label the first digit stands.
    static const double TIME_DISPLAY_X;
    // The widths of the digit pictures 0 to 9.
    static constexpr std::array<int32_t, 10> NUMBER_GRAPHIC_WIDTH = {13, 11, 13, 12, 13, 14, 13, 13, 13, 12};

    TimeCountClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer_,
                           std::shared_ptr<TimeCountPeek> peek_, TimeCountViewPattern::Index glaphicPattern_);

    void callDisplayUpdate(int32_t value) override;
    // The digits change only with a new value.
    void draw() {}

    std::shared_ptr<platform::gpu::DisplayObjectContainer> layer;
    std::shared_ptr<TimeCountPeek> peek;
    TimeCountViewPattern::Index glaphicPattern;
    std::string labelKey;
    std::array<std::string, 10> battleTimeNumberList;
    std::shared_ptr<platform::gpu::DisplayObject> displayTimeLabel;
    // Position 0 leftmost.
    std::vector<std::shared_ptr<platform::gpu::DisplayObject>> displayDigitList;
    std::vector<int32_t> lastNumberDigitList;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;

private:
    void run();
    std::shared_ptr<platform::gpu::DisplayObject> showDigit(int32_t digit);
    void releaseDisplays();
};

}  // namespace sproutfall::scene::battle::system
