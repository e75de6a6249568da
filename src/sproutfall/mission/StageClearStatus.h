#pragma once
// How a stage has been finished; Cleared carries the best clear time in whole seconds. Stored by
// value name with its parameter.
#include <cstdint>
#include <optional>

#include "lattix/util/EnumType.h"

namespace sproutfall::mission {

struct StageClearStatus {
    LATTIX_ENUM(None, TutorialDone, Cleared, EndlessPlayed);
    // `of` makes the values without parameters (every one but Cleared).
    static lattix::util::EnumValue cleared(int32_t seconds);
    // The clear time of a Cleared status; none for any other status or none at all.
    static std::optional<int32_t> clearTime(const std::optional<lattix::util::EnumValue>& status);
};

}  // namespace sproutfall::mission
