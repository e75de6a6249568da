/*
 * Registers the runtime type of the switch answers and builds ToReplay, whose log
 * Reproduce::endPhase takes out again to start the replay mode.
 */
#include "lattix/reproduce/ReproduceSwitchWay.h"

#include "lattix/reproduce/ReplayLog.h"

namespace lattix::reproduce {

LATTIX_ENUM_TYPE(ReproduceSwitchWay, "jp.tolva.lattix.reproduce.ReproduceSwitchWay",
                 {"ToReplay", {{"replayLog", util::ValueKind::Object}}});

util::EnumValue ReproduceSwitchWay::toReplay(const std::shared_ptr<ReplayLog>& log) {
    return type().value(ToReplay, {util::Value(log)});
}

}  // namespace lattix::reproduce
