#pragma once
// The battle view layer that an effect is drawn on.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct EffectLayerKind {
    LATTIX_ENUM(Normal, Rifle, Event);
};

}  // namespace sproutfall::scene::battle::effect
