/*
 * Replays a log by queueing each frame's entries in update and executing them in endPhase when
 * their phase closes. Live inputs are never executed here: synchronous ones are dropped, and
 * asynchronous ones only cancel out against logged ones. yetAsyncList holds logged inputs still
 * waiting for a live one, aheadAsyncList live ones that came before their logged entry. While
 * anything is awaited, canProgress_ is false and the frame stands still.
 */
#include "lattix/reproduce/ReproduceReplay.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "lattix/reproduce/ReproduceError.h"
#include "lattix/reproduce/ReproduceSwitchWay.h"

namespace lattix::reproduce {

using util::Value;

LATTIX_GEAR_META_TABLE(ReproduceReplay, core::StateGearHolderImpl, M::absorb("hook", &ReproduceReplay::hook),
                       M::absorb("note", &ReproduceReplay::note),
                       M::handler("run", core::GearDispatcherKind::of(core::GearDispatcherKind::Run),
                                  &ReproduceReplay::run))

namespace {

std::string queueText(const std::deque<std::shared_ptr<LogPart>>& queue) {
    return LogWrapper::partsText(LogPartList(queue.begin(), queue.end()));
}

}  // namespace

ReproduceReplay::ReproduceReplay(std::shared_ptr<ReplayLog> log, int32_t asyncWaitLimit)
    : replayLog(std::move(log)), asyncWaitLimit_(asyncWaitLimit) {}

void ReproduceReplay::run() {
    note->log(Value("再現の開始"), LATTIX_POS);
    replayLog->setPosition(0);
    // update increments first, so starting at -1 makes it collect the entries of frame 0 at once.
    frame = -1;
    update();
}

void ReproduceReplay::update() {
    if (isEnd) return;
    if (!canProgress_) {
        if (yetAsyncList.empty()) {
            // The frame number is not advanced: the held frame's entries are still queued and now
            // get their turn.
            canProgress_ = true;
            return;
        }
        // A logged asynchronous input whose live counterpart never comes would hold the game
        // forever; give up with the entries that are still missing.
        if (++waitedFrames_ >= asyncWaitLimit_)
            throw ReproduceError("非同期イベントが" + std::to_string(asyncWaitLimit_) +
                                 "フレーム待っても発生しないため再現を中止します " +
                                 LogWrapper::partsText(yetAsyncList));
        return;
    }
    // Every entry of the previous frame must have been executed by now. One is left over if its
    // phase was not closed, or was closed before that of an entry ahead of it.
    if (!nextLogPartList.empty())
        throw ReproduceError("解消されていないLogPartが残っています " + queueText(nextLogPartList));
    ++frame;
    bool wait = false;
    // next moves nextPartFrame on, so the loop takes all entries of this frame and stops at the
    // first later one.
    while (replayLog->hasNext() && replayLog->nextPartFrame == frame) {
        std::shared_ptr<LogPart> part = replayLog->next();
        nextLogPartList.push_back(part);
        if (!LogPart::isAsyncLogway(*part->logway)) continue;
        // The live input has already come, so there is nothing to wait for; the entry stays queued
        // and runs in its phase.
        if (compensate(*part->phase, *part->logway, aheadAsyncList)) continue;
        note->log(
            Value("非同期イベントの再現が実際の発生より先に到達しました。動作を待機して非同期イベントを待ちます。 " +
                  part->toString()),
            LATTIX_POS);
        yetAsyncList.push_back(part);
        wait = true;
    }
    canProgress_ = !wait;
    // The limit applies to each held frame separately. With a limit of 3, two further updates wait
    // and the third throws if an input is still missing.
    waitedFrames_ = 0;
}

void ReproduceReplay::noticeLog(const util::EnumValue& phase, const util::EnumValue& logway,
                                const logging::SourcePos& pos) {
    // Synchronous live inputs are ignored because the log supplies them.
    if (!LogPart::isAsyncLogway(logway)) return;
    if (!canProgress_ && compensate(phase, logway, yetAsyncList)) return;
    note->log(Value("非同期イベントの発生が再現イベントタイミングより先に到達しました " + phase.toString() + " " +
                    logway.toString()),
              LATTIX_POS);
    // Kept until update reaches the matching logged entry. The frame and the position only
    // describe it; matching uses phase and way.
    aheadAsyncList.push_back(std::make_shared<LogPart>(phase, frame, logway, -1, pos));
}

// Removes just the first match, so two equal inputs need two counterparts. The item is copied out
// before erase, which invalidates the iterator, so that the note can still name it.
bool ReproduceReplay::compensate(const util::EnumValue& phase, const util::EnumValue& logway,
                                 std::vector<std::shared_ptr<LogPart>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!(*it)->isSameParam(phase, logway)) continue;
        std::shared_ptr<LogPart> item = *it;
        list.erase(it);
        note->log(Value("非同期イベントが待機リストと相殺して解決しました " + item->toString()), LATTIX_POS);
        return true;
    }
    return false;
}

void ReproduceReplay::endPhase(const util::EnumValue& phase) {
    // While the frame is held, its queue must stay untouched until the awaited inputs have come.
    if (!canProgress_) return;
    // Only the front is examined, which keeps the logged order. With InFrame(k), OutFrame,
    // OutFrame queued, closing InFrame(k) runs one entry and closing OutFrame runs the other two.
    while (!nextLogPartList.empty() && *nextLogPartList.front()->phase == phase) {
        std::shared_ptr<LogPart> head = nextLogPartList.front();
        hook->executeEvent(*head->logway, head->factorPos);
        nextLogPartList.pop_front();
        // The replay ends with the last entry executed, not with the last one read; from then on
        // update does nothing.
        if (nextLogPartList.empty() && !replayLog->hasNext()) {
            isEnd = true;
            note->log(Value("再現が終了しました"), LATTIX_POS);
        }
    }
}

std::shared_ptr<RecordLog> ReproduceReplay::getRecordLog() { throw ReproduceError("記録状態の時のみ"); }

util::EnumValue ReproduceReplay::getChangeWay() { return ReproduceSwitchWay::none(); }

}  // namespace lattix::reproduce
