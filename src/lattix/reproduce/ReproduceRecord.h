/*
 * Recording keeps a frame counter and a growing log. update advances the counter, noticeLog stamps
 * each input with it, and getRecordLog hands out the live log itself, not a copy.
 */
#pragma once
// The normal mode: logs every input, tells the operation layer, then executes the input at once.
#include "lattix/core/state/StateGear.h"
#include "lattix/reproduce/HookForReproduce.h"
#include "lattix/reproduce/OperationHookForReproduce.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/ReproduceState.h"

namespace lattix::reproduce {

class ReproduceRecord : public core::StateGearHolderImpl, public ReproduceState {
    LATTIX_GEAR_META(ReproduceRecord)
public:
    // Thrown when an asynchronous input is raised in any phase other than the between-frames one.
    static constexpr const char* kAsyncInFrame =
        "非同期イベントは、updateタイミングで発生してはいけません。（再現時の待機に問題が出るため）。"
        "meantimeUpdate等の関数で発生するようにしてください。";

    void update() override { ++frame; }
    void noticeLog(const util::EnumValue& phase, const util::EnumValue& logway, const logging::SourcePos& pos) override;
    std::shared_ptr<RecordLog> getRecordLog() override { return recordLog; }
    util::EnumValue getChangeWay() override;
    // Nothing is left to do here, as noticeLog has already executed each input.
    void endPhase(const util::EnumValue&) override {}
    bool canProgress() const override { return true; }

    // Each recording mode starts with its own empty log, numbered from 0.
    std::shared_ptr<RecordLog> recordLog = std::make_shared<RecordLog>();
    // Inputs raised before the first update carry frame 0, which is also the first frame a replay
    // collects.
    int32_t frame = 0;
    std::shared_ptr<HookForReproduce> hook;
    std::shared_ptr<OperationHookForReproduce> operationHook;
};

}  // namespace lattix::reproduce
