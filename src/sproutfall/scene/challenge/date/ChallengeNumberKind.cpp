/*
 * Defines the older counter enumeration, a type distinct from ChallengeNumberKind2 despite shared
 * value names.
 */
#include "sproutfall/scene/challenge/date/ChallengeNumberKind.h"

namespace sproutfall::scene::challenge::date {

LATTIX_ENUM_TYPE(ChallengeNumberKind, "sproutfall.scene.challenge.date.ChallengeNumberKind");

}  // namespace sproutfall::scene::challenge::date
