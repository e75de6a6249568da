#pragma once
// What the challenge list screen shows of each challenge: title, condition text and reward.
#include <cstdint>
#include <string>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::challenge::date {

class ChallengeList2Content {
public:
    static const std::string& backTitle(const lattix::util::EnumValue& kind);
    static const std::string& backCondition(const lattix::util::EnumValue& kind);
    // The currency reward paid once on a claim after the goal is met.
    static int32_t backPay(const lattix::util::EnumValue& kind);
};

}  // namespace sproutfall::scene::challenge::date
