#include "lattix/core/GearPhase.h"

namespace lattix::core {

const util::EnumType& GearPhase::type() {
    static const util::EnumType t("jp.tolva.lattix.core.GearPhase",
                                  {"Create", "Diffusible", "Fulfill", "Middle", "Dispose"});
    return t;
}

const util::EnumType& GearNeedTask::type() {
    static const util::EnumType t("jp.tolva.lattix.core.GearNeedTask", {"Core"});
    return t;
}

}  // namespace lattix::core
