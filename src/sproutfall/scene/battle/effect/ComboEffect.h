#pragma once
// A caption on the field: combo digits, the combo word, kill titles and bonuses. Not built yet:
// a bare effect.
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

class ComboEffect : public EffectObject {};

}  // namespace sproutfall::scene::battle::effect
