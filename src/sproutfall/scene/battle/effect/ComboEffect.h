#pragma once
// A caption on the field: combo digits, the combo word, kill titles and bonuses. Not built yet:
// a bare effect.
#include "sproutfall/scene/battle/effect/ComboEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

class ComboEffect : public EffectObject {
public:
    // Which caption it is; the battle view puts it on the caption layer of its kind.
    ComboEffectKind::Index kind = ComboEffectKind::Number;
};

}  // namespace sproutfall::scene::battle::effect
