#pragma once
// A one-shot effect of the battle field, chosen by its kind: blasts and the flash of the finale,
// the ruin mark on the defence line, the rifle's muzzle flash and shot line, and the marks that
// shots and arrows leave where they hit. It plays one section for its kind's life and never drifts.
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::enemy {
class HitAreaObject;
}

namespace sproutfall::scene::battle::effect {

// The logic clip of direction effects and debris, under its own name.
using DirectionEffectLogicClip = clipweave::LogicClip;

class DirectionEffect : public EffectObject {
public:
    // A held effect is given its offset from its holder's hit centre as the point, and the
    // holder's hit offset as the offset; its holder places it on its next update.
    DirectionEffect(DirectionEffectKind::Index kind, const platform::geom::Point& at, double angle_, bool held,
                    const platform::geom::Point& offset);

    void statusLoad(const std::string& section, double speed, double size_, int32_t life, double offset, bool spin);
    // The shot's line, from 60 units out of the player to the shot's line point.
    void rifleLineEffectLoad();
    // Told by the target that holds it, before it starts (the battle view reads it to find the
    // holder's view). Not owned: the target owns the list of its held effects.
    void getHitAreaObject(const std::shared_ptr<enemy::HitAreaObject>& holder) { holdHitAreaObject = holder; }

    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void effectStatusSwitch() override;
    void commandUpdate() override {}

    std::string toString() const override { return "[object DirectionEffect]"; }

    std::shared_ptr<DirectionEffectLogicClip> directionEffectLogicClip;
};

}  // namespace sproutfall::scene::battle::effect
