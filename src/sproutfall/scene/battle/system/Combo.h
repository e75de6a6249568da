#pragma once
// The kill combo with its captions and bonuses. Not built yet: its timer does nothing.
#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/system/ComboPeek.h"

namespace sproutfall::scene::battle::system {

class Combo : public lattix::core::GearHolderImpl, public ComboPeek {
public:
    virtual void comboTimeUpdate() {}
};

}  // namespace sproutfall::scene::battle::system
