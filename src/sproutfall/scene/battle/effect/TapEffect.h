#pragma once
// The burst where a touch lands: 11 updates of the tap clip, drawn as four quarter turns.
#include <memory>
#include <string>

#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

// The tap burst's logic clip, under its own name.
using TapEffectLogicClip = clipweave::LogicClip;

class TapEffect : public EffectObject {
public:
    static constexpr int32_t LIFE = 11;

    explicit TapEffect(const platform::geom::Point& at) {
        point.x = at.x;
        point.y = at.y;
    }

    void statusLoad(const std::string& section, int32_t life);
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void effectStatusSwitch() override;
    void commandUpdate() override {}

    std::string toString() const override { return "[object TapEffect]"; }

    std::shared_ptr<TapEffectLogicClip> tapEffectLogicClip;
};

}  // namespace sproutfall::scene::battle::effect
