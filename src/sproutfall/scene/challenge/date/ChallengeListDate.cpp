/*
 * Sets, prints and lists for serialization the three flags of one challenge's record, each of
 * which starts false and is only raised by flagTrue.
 */
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"

#include <stdexcept>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"

namespace sproutfall::scene::challenge::date {

void ChallengeListDate::flagTrue(const lattix::util::EnumValue& flag) {
    // Type objects are compared by address, because the switch below sees only an index: without
    // this check, index 1 of any other enumeration would set payFlag.
    if (&flag.type() != &ChallengeListDateKind::type())
        throw std::invalid_argument(flag.toString() + " is not a challenge flag");
    switch (flag.index()) {
        case ChallengeListDateKind::Condition: conditionFlag = true; break;
        case ChallengeListDateKind::Pay: payFlag = true; break;
        case ChallengeListDateKind::Result: googlePlayResult = true; break;
    }
}

std::string ChallengeListDate::toString() const {
    auto b = [](bool v) { return v ? "true" : "false"; };
    return std::string("{ conditionFlag : ") + b(conditionFlag) + ", payFlag : " + b(payFlag) +
           ", googlePlayResult : " + b(googlePlayResult) + " }";
}

// Pairs each field name with its member; a flag added to the class needs its own row here and its
// own part in toString.
LATTIX_RECORD_TABLE(ChallengeListDate, lattix::util::serial::Record,
                    F::field("conditionFlag", &ChallengeListDate::conditionFlag),
                    F::field("payFlag", &ChallengeListDate::payFlag),
                    F::field("googlePlayResult", &ChallengeListDate::googlePlayResult))

}  // namespace sproutfall::scene::challenge::date
