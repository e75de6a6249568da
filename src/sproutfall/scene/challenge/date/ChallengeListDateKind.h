#pragma once
// The three flags of one challenge's record: goal met, reward taken, achievement confirmed.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeListDateKind {
    LATTIX_ENUM(Condition, Pay, Result);
};

}  // namespace sproutfall::scene::challenge::date
