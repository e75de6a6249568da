#pragma once
// The hit volume and hit rules of one live attack. Not built yet: only the life budget that the
// battle spends once a frame.
#include "lattix/util/Object.h"

namespace sproutfall::scene::battle::attack {

class AttackArea : public lattix::util::Object {
public:
    virtual void lifeCountDecrement() {}
};

}  // namespace sproutfall::scene::battle::attack
