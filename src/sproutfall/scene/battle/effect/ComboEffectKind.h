#pragma once
// What a caption on the field says: a combo digit, the combo word, the three kill titles and the
// three bonuses.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct ComboEffectKind {
    LATTIX_ENUM(Number, NumberCombo, NiceKill, GreatKill, UltraKill, Countercharge, Once, Bonus);
};

}  // namespace sproutfall::scene::battle::effect
