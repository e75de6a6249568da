#pragma once
// The battle counter on the HUD: a label and the value's digits from the pattern's pictures. Not
// built yet: a stand-in that shows the label and redraws every digit on each value; the counter's
// own view, which replaces only the digits that changed, comes with the battle rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/system/TimeCountViewOrder.h"
#include "sproutfall/scene/battle/system/TimeCountViewPattern.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::system {

class TimeCountPeek;

class TimeCountClipweaveView : public lattix::core::GearHolderImpl, public TimeCountViewOrder {
public:
    TimeCountClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<TimeCountPeek> peek_,
                           TimeCountViewPattern::Index pattern);

    void run();
    void callDisplayUpdate(int32_t value) override;
    void draw() {}

    std::string toString() const override { return "[object TimeCountClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<TimeCountPeek> peek;
    TimeCountViewPattern::Index glaphicPattern;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    platform::gpu::DisplayObjectPtr displayTimeLabel;
    std::vector<platform::gpu::DisplayObjectPtr> displayDigitList;

private:
    std::string digitKey(int digit) const;
    void clearDigits();
    std::optional<int32_t> shownValue_;
};

}  // namespace sproutfall::scene::battle::system
