/*
 * Defines the current counter enumeration, which appends EndlessStageHunt2 and so keeps the
 * earlier indices.
 */
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"

namespace sproutfall::scene::challenge::date {

LATTIX_ENUM_TYPE(ChallengeNumberKind2, "sproutfall.scene.challenge.date.ChallengeNumberKind2");

}  // namespace sproutfall::scene::challenge::date
