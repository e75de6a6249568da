/*
 * Names the logic as absorbed, which input() needs before any event arrives.
 */
#include "sproutfall/operation/OperationHook.h"

namespace sproutfall::operation {

LATTIX_GEAR_META_TABLE(OperationHook, lattix::core::GearHolderImpl, M::absorb("logic", &OperationHook::logic))

}  // namespace sproutfall::operation
