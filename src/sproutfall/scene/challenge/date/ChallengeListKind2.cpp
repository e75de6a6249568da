/*
 * Defines the current challenge enumeration and its checked conversion from a general enum value
 * to an index.
 */
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

#include <stdexcept>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::challenge::date {

LATTIX_ENUM_TYPE(ChallengeListKind2, "sproutfall.scene.challenge.date.ChallengeListKind2");

ChallengeListKind2::Index ChallengeListKind2::indexOf(const lattix::util::EnumValue& kind) {
    // MireluneShift of ChallengeListKind has index 21, which would otherwise pass here as
    // AllExStageClear.
    if (&kind.type() != &type()) throw std::invalid_argument(kind.toString() + " is not a challenge kind");
    return Index(kind.index());
}

}  // namespace sproutfall::scene::challenge::date
