#pragma once
// Draws the shot button at its point on the HUD, laid out as the frame its logic clip is on.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/display/Container.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::ui {

class ShotButton;
class ShotButtonPeek;

class ShotButtonClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(ShotButtonClipweaveView)
public:
    ShotButtonClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<ShotButtonPeek> peek_,
                            std::shared_ptr<ShotButton> button);

    void run();
    void draw();

    std::string toString() const override { return "[object ShotButtonClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<ShotButtonPeek> peek;
    std::shared_ptr<ShotButton> shotButton;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> shotButtonDisplay;
};

}  // namespace sproutfall::scene::battle::ui
