#pragma once
// The warning marker that each bomb and shot owns. Not built yet: it follows its object's point
// and size and registers no view.
#include <cstdint>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/SighterEffectPeek.h"

namespace sproutfall::scene::battle::effect {

class SighterEffect : public Entity, public SighterEffectPeek {
public:
    int32_t getCurrentFrame() const override { return 1; }
    virtual void update(const platform::geom::Point& at, double radius) {
        point = at;
        size = 2 * radius + 10;
    }

    double size = 0;
};

}  // namespace sproutfall::scene::battle::effect
