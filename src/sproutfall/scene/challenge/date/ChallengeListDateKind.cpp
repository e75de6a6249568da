#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"

namespace sproutfall::scene::challenge::date {

const lattix::util::EnumType& ChallengeListDateKind::type() {
    static const lattix::util::EnumType t("sproutfall.scene.challenge.date.ChallengeListDateKind",
                                          {"Condition", "Pay", "Result"});
    return t;
}

}  // namespace sproutfall::scene::challenge::date
