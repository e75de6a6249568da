/*
 * Puts a need task on the state's gear at construction and ends it on activation, which makes the
 * switcher decide when that wait is over.
 */
#include "lattix/core/state/StateGear.h"

namespace lattix::core {

LATTIX_ENUM_TYPE(GearStateNeedTask, "jp.tolva.lattix.core.state.GearStateNeedTask");

StateGear::StateGear(Gear& gear) : gear_(&gear) {
    gear.addNeedTask(GearStateNeedTask::of(GearStateNeedTask::Core), LATTIX_POS);
}

void StateGear::activationState(StateSwitcherGear&) {
    gear_->endNeedTask(GearStateNeedTask::of(GearStateNeedTask::Core), LATTIX_POS);
}

}  // namespace lattix::core
