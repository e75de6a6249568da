#pragma once
// The node every input passes through on its way to the logic: keeps the phase model (inputs only
// while a phase is open), hands each input to its mode, and switches from recording to replay.
//
// The root gear places the hook and the operation hook into this node's registry (under
// HookForReproduce and OperationHookForReproduce) before adding it, then drives it each frame:
// endPhase (closing the between-frames phase), update, and if getCanProgress:
// startInFramePhase(kind), the view's input pass, endPhase, logic/view update and draw; last
// startOutFramePhase.
#include <memory>
#include <optional>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/state/StateSwitcherGear.h"
#include "lattix/reproduce/HookForReproduce.h"
#include "lattix/reproduce/OperationHookForReproduce.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/ReplayLog.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "lattix/reproduce/ReproduceState.h"
#include "logging/Note.h"

namespace lattix::reproduce {

class Reproduce : public core::StateSwitcherGearHolderImpl {
    LATTIX_GEAR_META(Reproduce)
public:
    void update();
    // Replays from entry 0 whatever the position; the position only shows in the note.
    void startReplay(const std::shared_ptr<ReplayLog>& replayLog, int32_t position, const logging::SourcePos& pos);
    void startPhase(const util::EnumValue& phase);
    void startOutFramePhase();
    void startInFramePhase(const util::EnumValue& kind);
    void run();
    void noticeLog(const util::EnumValue& logway, const logging::SourcePos& pos);
    std::shared_ptr<RecordLog> getRecordLog();
    bool getCanProgress();
    void endPhase();
    void diffusible(core::GearDiffuseTool& tool);

    // Frames a replay waits for a live asynchronous input before it fails; for later replays.
    void setAsyncWaitLimit(int32_t frames) { asyncWaitLimit_ = frames; }
    // The current mode.
    std::shared_ptr<ReproduceState> mode() const;
    std::string toString() const override { return "[object Reproduce]"; }

    std::optional<util::EnumValue> phase;
    std::shared_ptr<logging::Note> note;
    std::shared_ptr<HookForReproduce> hook;
    std::shared_ptr<OperationHookForReproduce> operationHook;

private:
    int32_t asyncWaitLimit_ = ReproduceReplay::kDefaultAsyncWaitLimit;
};

}  // namespace lattix::reproduce
