#pragma once
// The burst where a touch lands. Not built yet: a bare effect at the point.
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

class TapEffect : public EffectObject {
public:
    explicit TapEffect(const platform::geom::Point& at) { point = at; }
};

}  // namespace sproutfall::scene::battle::effect
