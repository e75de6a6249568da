#pragma once
// What a caption shows: a combo digit, the combo word, the kill titles at 50, 100 and every 50
// after, and the bonuses for a bomb shot down in flight, a quick kill and the bonus eggplant.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct ComboEffectKind {
    LATTIX_ENUM(Number, NumberCombo, NiceKill, GreatKill, UltraKill, Countercharge, Once, Bonus);
};

}  // namespace sproutfall::scene::battle::effect
