/*
 * Gives the phase and need-task enumerations their type names.
 */
#include "lattix/core/GearPhase.h"

namespace lattix::core {

LATTIX_ENUM_TYPE(GearPhase, "jp.tolva.lattix.core.GearPhase");

LATTIX_ENUM_TYPE(GearNeedTask, "jp.tolva.lattix.core.GearNeedTask");

}  // namespace lattix::core
