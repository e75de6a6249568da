#pragma once
// The replay mode: drives the logic from a log frame by frame, injecting each logged input in the
// frame and phase it was recorded in, and holding a frame back until each logged asynchronous
// input has its live counterpart.
#include <deque>
#include <memory>
#include <vector>

#include "lattix/core/state/StateGear.h"
#include "lattix/reproduce/HookForReproduce.h"
#include "lattix/reproduce/ReplayLog.h"
#include "lattix/reproduce/ReproduceState.h"
#include "logging/Note.h"

namespace lattix::reproduce {

class ReproduceReplay : public core::StateGearHolderImpl, public ReproduceState {
    LATTIX_GEAR_META(ReproduceReplay)
public:
    // How many frames a replay waits for a live asynchronous input before it gives up: 30 s.
    static constexpr int32_t kDefaultAsyncWaitLimit = 900;

    explicit ReproduceReplay(std::shared_ptr<ReplayLog> log, int32_t asyncWaitLimit = kDefaultAsyncWaitLimit);

    void run();
    void update() override;
    void noticeLog(const util::EnumValue& phase, const util::EnumValue& logway, const logging::SourcePos& pos) override;
    std::shared_ptr<RecordLog> getRecordLog() override;
    util::EnumValue getChangeWay() override;
    void endPhase(const util::EnumValue& phase) override;
    bool canProgress() const override { return canProgress_; }

    std::shared_ptr<ReplayLog> replayLog;
    int32_t frame = 0;
    bool isEnd = false;
    std::deque<std::shared_ptr<LogPart>> nextLogPartList;
    std::vector<std::shared_ptr<LogPart>> yetAsyncList;
    std::vector<std::shared_ptr<LogPart>> aheadAsyncList;
    std::shared_ptr<HookForReproduce> hook;
    std::shared_ptr<logging::Note> note;

private:
    bool compensate(const util::EnumValue& phase, const util::EnumValue& logway,
                    std::vector<std::shared_ptr<LogPart>>& list);

    bool canProgress_ = true;
    int32_t asyncWaitLimit_;
    int32_t waitedFrames_ = 0;
};

}  // namespace lattix::reproduce
