#pragma once
// The challenge list as the battle scene and the screens' views receive it.
#include <cstdint>
#include <memory>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::challenge::date {

class ChallengeListDate;

class ChallengeListPeek2 {
public:
    virtual ~ChallengeListPeek2() = default;
    // Sets one flag (a ChallengeListDateKind) of a challenge's record, storing the record first
    // when the challenge has none.
    virtual void setTrue(const lattix::util::EnumValue& kind, const lattix::util::EnumValue& flag) = 0;
    // Applies a counter's rule (a ChallengeNumberKind2): counts add, flags set, bests rise.
    virtual void setNumber(const lattix::util::EnumValue& counter, int32_t value) = 0;
    // The counter's value; fails for the two flag counters.
    virtual int32_t getNumber(const lattix::util::EnumValue& counter) const = 0;
    // The challenge's stored record itself, stored first when the challenge has none.
    virtual std::shared_ptr<ChallengeListDate> get(const lattix::util::EnumValue& kind) = 0;
    // The goal check of the battle-fed challenges.
    virtual void battleSceneChallengeListUpdate() = 0;
};

}  // namespace sproutfall::scene::challenge::date
