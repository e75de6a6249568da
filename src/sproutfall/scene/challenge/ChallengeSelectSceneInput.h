#pragma once
// The inputs of the challenge list: claim a reward, back, and the game service's trophies.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::challenge {

struct ChallengeSelectSceneInput {
    LATTIX_ENUM(SelectToPayLiter, ChangeStageSelectScene, PressTrophyButton);
    // The claim button of a met, unpaid challenge (a ChallengeListKind2).
    static lattix::util::EnumValue selectToPayLiter(const lattix::util::EnumValue& kind) {
        return type().value(SelectToPayLiter, {kind});
    }
};

}  // namespace sproutfall::scene::challenge
