#pragma once
// Draws the boss gauge on the HUD: nothing until a boss starts the gauge, then the frame with the
// bar inside it, the bar as long as the boss's stamina left and playing the gauge's clip.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/display/Animation.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::ui {

class BossGauge;
class BossGaugePeek;

class BossGaugeClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(BossGaugeClipweaveView)
public:
    BossGaugeClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<BossGaugePeek> peek_,
                           std::shared_ptr<BossGauge> gauge);

    void run();
    void draw();

    std::string toString() const override { return "[object BossGaugeClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<BossGaugePeek> peek;
    std::shared_ptr<BossGauge> bossGauge;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    // The displays have been made.
    bool flag = false;
    platform::gpu::SpritePtr inner;
    platform::gpu::DisplayObjectPtr bossGaugeFrameDisplay;
    std::shared_ptr<clipweave::display::Animation> bossGaugeDisplay;

private:
    void makeDisplays();
};

}  // namespace sproutfall::scene::battle::ui
