#pragma once
// A debris piece of the village wall, thrown at about its angle. Not built yet: a piece that lies
// where it was made and keeps its angle.
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

class EffectPart : public EffectObject {
public:
    EffectPart(const platform::geom::Point& at, double angle_) : angle(angle_) { point = at; }

    // Inert until built: no clip, no draw, no motion.
    void run() override {}
    void update() override {}

    // Radians.
    double angle;
};

}  // namespace sproutfall::scene::battle::effect
