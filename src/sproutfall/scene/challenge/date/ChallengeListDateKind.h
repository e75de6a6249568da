#pragma once
// The three flags of one challenge's record: goal met, reward taken, achievement confirmed.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge::date {

struct ChallengeListDateKind {
    enum Index : int { Condition, Pay, Result };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::scene::challenge::date
