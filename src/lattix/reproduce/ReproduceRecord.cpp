#include "lattix/reproduce/ReproduceRecord.h"

#include "lattix/reproduce/OperationHookEvent.h"
#include "lattix/reproduce/ReproduceError.h"
#include "lattix/reproduce/ReproduceSwitchWay.h"

namespace lattix::reproduce {

LATTIX_GEAR_META_TABLE(ReproduceRecord, core::StateGearHolderImpl, M::absorb("hook", &ReproduceRecord::hook),
                       M::absorb("operationHook", &ReproduceRecord::operationHook))

void ReproduceRecord::noticeLog(const util::EnumValue& phase, const util::EnumValue& logway,
                                const logging::SourcePos& pos) {
    if (LogPart::isAsyncLogway(logway) && !LogPart::isOutFramePhase(phase)) throw ReproduceError(kAsyncInFrame);
    // Logged before it runs, so that a log sent after a failure holds the input that caused it.
    recordLog->add(phase, frame, logway, pos);
    operationHook->input(OperationHookEvent::of(OperationHookEvent::LogUpdate));
    hook->executeEvent(logway, pos);
}

util::EnumValue ReproduceRecord::getChangeWay() { return ReproduceSwitchWay::none(); }

}  // namespace lattix::reproduce
