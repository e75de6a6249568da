/*
 * Defines the enumeration type whose address ChallengeListDate::flagTrue compares against.
 */
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"

namespace sproutfall::scene::challenge::date {

LATTIX_ENUM_TYPE(ChallengeListDateKind, "sproutfall.scene.challenge.date.ChallengeListDateKind");

}  // namespace sproutfall::scene::challenge::date
