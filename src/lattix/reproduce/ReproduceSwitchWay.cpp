#include "lattix/reproduce/ReproduceSwitchWay.h"

#include "lattix/reproduce/ReplayLog.h"

namespace lattix::reproduce {

const util::EnumType& ReproduceSwitchWay::type() {
    static const util::EnumType t("jp.tolva.lattix.reproduce.ReproduceSwitchWay",
                                  {"None", {"ToReplay", {{"replayLog", util::ValueKind::Object}}}});
    return t;
}

util::EnumValue ReproduceSwitchWay::toReplay(const std::shared_ptr<ReplayLog>& log) {
    return type().value(ToReplay, {util::Value(log)});
}

}  // namespace lattix::reproduce
