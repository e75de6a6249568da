/*
 * Defines the older challenge enumeration as a type separate from ChallengeListKind2.
 */
#include "sproutfall/scene/challenge/date/ChallengeListKind.h"

namespace sproutfall::scene::challenge::date {

LATTIX_ENUM_TYPE(ChallengeListKind, "sproutfall.scene.challenge.date.ChallengeListKind");

}  // namespace sproutfall::scene::challenge::date
