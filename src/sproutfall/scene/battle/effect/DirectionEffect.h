#pragma once
// A one-shot effect of the battle field, chosen by its kind. Not built yet: it keeps what it was
// made with (a held effect keeps the point as its offset from its holder and stands at the
// offset), never ends and registers no view.
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

class DirectionEffect : public EffectObject {
public:
    DirectionEffect(DirectionEffectKind::Index kind, const platform::geom::Point& at, double angle_, bool held,
                    const platform::geom::Point& offset)
        : effectKind(kind), angle(angle_), holdHitPoint(held) {
        if (held) {
            differencePoint = at;
            point = offset;
        } else {
            point = at;
        }
    }

    DirectionEffectKind::Index effectKind;
    // Radians.
    double angle;
    bool holdHitPoint;
};

}  // namespace sproutfall::scene::battle::effect
