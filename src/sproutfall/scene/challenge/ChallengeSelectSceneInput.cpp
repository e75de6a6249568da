/*
 * Registers the inputs' enum type by its full name and declares that SelectToPayLiter carries one
 * argument, a challenge kind.
 */
#include "sproutfall/scene/challenge/ChallengeSelectSceneInput.h"

namespace sproutfall::scene::challenge {

using lattix::util::ValueKind;

LATTIX_ENUM_TYPE(ChallengeSelectSceneInput, "sproutfall.scene.challenge.ChallengeSelectSceneInput",
                 {"SelectToPayLiter",
                  {{"kind", ValueKind::Enum, "sproutfall.scene.challenge.date.ChallengeListKind2"}}});

}  // namespace sproutfall::scene::challenge
