#pragma once
// The knob under the player that follows the finger while aiming. Not built yet: it stands still.
#include <cstdint>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/ui/ShotButtonPeek.h"

namespace sproutfall::scene::battle::ui {

class ShotButton : public Entity, public ShotButtonPeek {
public:
    const platform::geom::Point& getPoint() const override { return point; }
    int32_t getCurrentFrame() const override { return 1; }
    virtual void update(const platform::geom::Point& mousePoint, bool mouseClick, bool firstMouseClickPoint) {
        (void)mousePoint, (void)mouseClick, (void)firstMouseClickPoint;
    }
};

}  // namespace sproutfall::scene::battle::ui
