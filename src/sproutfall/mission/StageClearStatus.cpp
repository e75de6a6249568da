/*
 * Builds the Cleared status with its time and reads that time back, giving none for whatever is
 * not a Cleared status.
 */
#include "sproutfall/mission/StageClearStatus.h"

#include "lattix/util/Value.h"

namespace sproutfall::mission {

using lattix::util::EnumValue;
using lattix::util::ValueKind;

LATTIX_ENUM_TYPE(StageClearStatus, "sproutfall.mission.StageClearStatus", {"Cleared", {{"time", ValueKind::Int}}});

EnumValue StageClearStatus::cleared(int32_t seconds) { return type().value(Cleared, {seconds}); }

std::optional<int32_t> StageClearStatus::clearTime(const std::optional<EnumValue>& status) {
    // The type is compared before the index, since another enum's value could have the same index
    // as Cleared.
    if (!status || &status->type() != &type() || status->index() != Cleared) return std::nullopt;
    const lattix::util::Value& t = status->param(0);
    if (!t.isInt()) return std::nullopt;
    return t.asInt();
}

}  // namespace sproutfall::mission
