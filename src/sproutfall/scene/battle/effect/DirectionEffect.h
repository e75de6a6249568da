#pragma once
// A one-shot effect of the battle field, chosen by its kind. Not built yet: it keeps what it was
// made with (a held effect keeps the point as its offset from its holder and stands at the
// offset, and knows its holder), never ends and registers no view.
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::enemy {
class HitAreaObject;
}

namespace sproutfall::scene::battle::effect {

class DirectionEffect : public EffectObject {
public:
    DirectionEffect(DirectionEffectKind::Index kind, const platform::geom::Point& at, double angle_, bool held,
                    const platform::geom::Point& offset) {
        effectKind = kind;
        angle = angle_;
        holdHitPoint = held;
        if (held) {
            differencePoint = at;
            point = offset;
        } else {
            point = at;
        }
    }

    // Told by the target that holds it, before it starts (the effect's own holdHitAreaObject, which
    // the battle view reads). Not owned: the target owns the list of its held effects.
    void getHitAreaObject(const std::shared_ptr<enemy::HitAreaObject>& holder) { holdHitAreaObject = holder; }

    // Stand-ins until the kinds are built: nothing starts and nothing steps.
    void run() override {}
    void update() override {}
};

}  // namespace sproutfall::scene::battle::effect
