#pragma once
// A debris piece of the village wall thrown out by a blast at the defence line: it flies into the
// quarter turn after its angle, spins, rises and falls out of the picture, and goes after 1000
// updates.
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

// The logic clip of direction effects and debris, under its own name.
using DirectionEffectLogicClip = clipweave::LogicClip;

class EffectPart : public EffectObject {
public:
    // Added to the vertical speed every update.
    static const double EFFECT_PART_GRAVITY;
    static constexpr int32_t LIFE = 1000;

    // The angle in radians; the piece flies up to a quarter turn beyond it.
    EffectPart(const platform::geom::Point& at, double angle_) {
        point.x = at.x;
        point.y = at.y;
        angle = angle_;
    }

    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void effectStatusSwitch() override;
    // Spin and fall.
    void commandUpdate() override;

    std::string toString() const override { return "[object EffectPart]"; }

    // Spin added to the angle every update, radians.
    double rotation = 0;
    std::shared_ptr<DirectionEffectLogicClip> directionEffectLogicClip;
    // Vertical speed, negative upwards.
    double animusZ = 0;
};

}  // namespace sproutfall::scene::battle::effect
