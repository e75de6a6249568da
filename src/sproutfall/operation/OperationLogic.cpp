#include "sproutfall/operation/OperationLogic.h"

#include "lattix/reproduce/OperationHookEvent.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"

namespace sproutfall::operation {

using sproutfall::context::reproduce::ReproduceDiffuseKey;

LATTIX_GEAR_META_TABLE(OperationLogic, lattix::core::GearHolderImpl,
    M::absorbWithKey("reproduce", ReproduceDiffuseKey::of(ReproduceDiffuseKey::ReproduceKey), &OperationLogic::reproduce),
    M::absorb("operationView", &OperationLogic::operationView))

void OperationLogic::noticeEvent(const lattix::util::EnumValue& event) {
    if (event.index() == lattix::reproduce::OperationHookEvent::LogUpdate)
        operationView->updateLog(reproduce->getRecordLog()->getLength());
}

}  // namespace sproutfall::operation
