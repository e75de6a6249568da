#include "lattix/core/state/StateGear.h"

namespace lattix::core {

const util::EnumType& GearStateNeedTask::type() {
    static const util::EnumType t("jp.tolva.lattix.core.state.GearStateNeedTask", {"Core"});
    return t;
}

StateGear::StateGear(Gear& gear) : gear_(&gear) {
    gear.addNeedTask(GearStateNeedTask::of(GearStateNeedTask::Core), LATTIX_POS);
}

void StateGear::activationState(StateSwitcherGear&) {
    gear_->endNeedTask(GearStateNeedTask::of(GearStateNeedTask::Core), LATTIX_POS);
}

}  // namespace lattix::core
