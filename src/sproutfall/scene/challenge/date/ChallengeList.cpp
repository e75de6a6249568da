/*
 * Reads the old list's counters by enum value and names its fields for the record format. Both
 * getters pass through one type check and then divide the counters between them, ten counts and
 * two flags, so asking the wrong getter throws instead of answering 0 or false.
 */
#include "sproutfall/scene/challenge/date/ChallengeList.h"

#include <stdexcept>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind.h"

namespace sproutfall::scene::challenge::date {

using N = ChallengeNumberKind;

// An index means something only within its own enum type. The type objects are compared by
// address, so a ChallengeNumberKind2 value is refused even where its index would fit.
static int oldCounterIndex(const lattix::util::EnumValue& counter) {
    if (&counter.type() != &N::type()) throw std::invalid_argument(counter.toString() + " is not a challenge counter");
    return counter.index();
}

// Being noreturn, it lets the default branches of both getters end without a return value.
[[noreturn]] static void unexpected(const lattix::util::EnumValue& counter) {
    throw std::runtime_error("ここにくるはずのないenum" + counter.name());
}

// TotalBeanHunt gives totalBeanHunt, while FirstGrenadeFlag ends in a runtime_error; a value of
// another enum type fails earlier, with invalid_argument.
int32_t ChallengeList::getNumber(const lattix::util::EnumValue& counter) const {
    switch (oldCounterIndex(counter)) {
        case N::TotalTomatoHunt: return totalTomatoHunt;
        case N::TotalPumpkinHunt: return totalPumpkinHunt;
        case N::TotalPepperHunt: return totalPepperHunt;
        case N::TotalBambooHunt: return totalBambooHunt;
        case N::TotalOnionHunt: return totalOnionHunt;
        case N::TotalBeanHunt: return totalBeanHunt;
        case N::TotalNasuHunt: return totalNasuHunt;
        case N::TotalOnceBonus: return totalOnceBonus;
        case N::TotalCounterchargeBonus: return totalCounterchargeBonus;
        case N::EndlessStageHunt: return endlessStageHunt;
        default: unexpected(counter);
    }
}

bool ChallengeList::getFlag(const lattix::util::EnumValue& counter) const {
    switch (oldCounterIndex(counter)) {
        case N::FirstGrenadeFlag: return firstGrenadeFlag;
        case N::TwoHundredComboFlag: return twoHundredComboFlag;
        default: unexpected(counter);
    }
}

// The map is keyed by ChallengeListKind here, not by ChallengeListKind2 as in the later list.
// submittedEndlessStageHunt has no counter, so it is read as a field and not through the getters.
LATTIX_RECORD_TABLE(ChallengeList, lattix::util::serial::Record,
                    F::field("map", &ChallengeList::map, ChallengeListKind::type()),
                    F::field("firstGrenadeFlag", &ChallengeList::firstGrenadeFlag),
                    F::field("totalTomatoHunt", &ChallengeList::totalTomatoHunt),
                    F::field("totalPumpkinHunt", &ChallengeList::totalPumpkinHunt),
                    F::field("totalPepperHunt", &ChallengeList::totalPepperHunt),
                    F::field("totalBambooHunt", &ChallengeList::totalBambooHunt),
                    F::field("totalOnionHunt", &ChallengeList::totalOnionHunt),
                    F::field("totalBeanHunt", &ChallengeList::totalBeanHunt),
                    F::field("totalNasuHunt", &ChallengeList::totalNasuHunt),
                    F::field("twoHundredComboFlag", &ChallengeList::twoHundredComboFlag),
                    F::field("totalOnceBonus", &ChallengeList::totalOnceBonus),
                    F::field("totalCounterchargeBonus", &ChallengeList::totalCounterchargeBonus),
                    F::field("endlessStageHunt", &ChallengeList::endlessStageHunt),
                    F::field("submittedEndlessStageHunt", &ChallengeList::submittedEndlessStageHunt))

}  // namespace sproutfall::scene::challenge::date
