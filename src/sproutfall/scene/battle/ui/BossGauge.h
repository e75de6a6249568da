#pragma once
// The boss's health bar at the top of the screen. Not built yet: a gauge that is never started.
#include <cstdint>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/ui/BossGaugePeek.h"

namespace sproutfall::scene::battle::ui {

class BossGauge : public Entity, public BossGaugePeek {
public:
    int32_t getCurrentFrame() const override { return 1; }
    virtual void update() {}

    // True once a boss has started the gauge.
    bool flag = false;
};

}  // namespace sproutfall::scene::battle::ui
