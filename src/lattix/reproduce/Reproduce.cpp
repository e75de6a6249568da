/*
 * Routes inputs and frame steps to the current mode. A phase must be opened before noticeLog
 * accepts an input, which then goes to the mode together with that phase, and endPhase closes it
 * again. The run handler starts in recording mode; startReplay, or a ToReplay answer when a
 * between-frames phase closes, puts a ReproduceReplay in its place.
 */
#include "lattix/reproduce/Reproduce.h"

#include "lattix/core/config/GearNoteTag.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "lattix/reproduce/ReproduceError.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceSwitchWay.h"

namespace lattix::reproduce {

using core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(Reproduce, core::StateSwitcherGearHolderImpl, M::absorb("hook", &Reproduce::hook),
                       M::absorb("operationHook", &Reproduce::operationHook),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &Reproduce::run),
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &Reproduce::diffusible))

std::shared_ptr<ReproduceState> Reproduce::mode() const {
    // The state is held by the base as a gear, hence the cast across to the mode interface. A
    // state not yet set casts to null too and ends in the same error.
    auto m = std::dynamic_pointer_cast<ReproduceState>(state);
    if (!m) throw ReproduceError("再現の状態がまだありません");
    return m;
}

void Reproduce::update() { mode()->update(); }

void Reproduce::startReplay(const std::shared_ptr<ReplayLog>& replayLog, int32_t position,
                            const logging::SourcePos& pos) {
    // note is created in diffusible, so that handler must have run before a replay starts.
    note->log(util::Value("replayStart(" + std::to_string(position) + ") " + replayLog->toString()), pos);
    changeState(std::make_shared<ReproduceReplay>(replayLog, asyncWaitLimit_), pos);
}

void Reproduce::startPhase(const util::EnumValue& p) {
    // Phases do not nest: opening a second one before endPhase is an error, even if it is the same
    // phase.
    if (phase) throw ReproduceError("前回のフェーズが終了していません " + phase->toString() + "->" + p.toString());
    phase = p;
}

void Reproduce::startOutFramePhase() { startPhase(ReproducePhase::outFrame()); }

void Reproduce::startInFramePhase(const util::EnumValue& kind) { startPhase(ReproducePhase::inFrame(kind)); }

void Reproduce::run() { changeState(std::make_shared<ReproduceRecord>(), LATTIX_POS); }

void Reproduce::noticeLog(const util::EnumValue& logway, const logging::SourcePos& pos) {
    if (!phase) throw ReproduceError("フェーズ中でなければ記録できません None");
    mode()->noticeLog(*phase, logway, pos);
}

std::shared_ptr<RecordLog> Reproduce::getRecordLog() { return mode()->getRecordLog(); }

bool Reproduce::getCanProgress() { return mode()->canProgress(); }

void Reproduce::endPhase() {
    if (!phase) throw ReproduceError("開始していないフェーズを終了しようとしました None");
    util::EnumValue open = *phase;
    // A switch is considered only between frames, so an in-frame pass is finished by the mode that
    // began it.
    if (LogPart::isOutFramePhase(open)) {
        util::EnumValue way = mode()->getChangeWay();
        if (way.index() == ReproduceSwitchWay::ToReplay)
            changeState(std::make_shared<ReproduceReplay>(way.param(0).asObjectOf<ReplayLog>(), asyncWaitLimit_),
                        LATTIX_POS);
    }
    // The mode is looked up again, since the switch above may have replaced it. The phase stays
    // open during this call because a replay executes its logged inputs here, and an input raised
    // meanwhile would make noticeLog throw if no phase were set.
    mode()->endPhase(open);
    phase.reset();
}

// Creates the note under the Reproduce tag and hands it down; the replay mode absorbs one for its
// messages.
void Reproduce::diffusible(core::GearDiffuseTool& tool) {
    note = std::make_shared<logging::Note>(
        std::vector<util::EnumValue>{core::config::GearNoteTag::of(core::config::GearNoteTag::Reproduce)});
    tool.diffuse<logging::Note>(note);
}

}  // namespace lattix::reproduce
