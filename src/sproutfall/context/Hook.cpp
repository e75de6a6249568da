/*
 * Turns the calls of the input producers into logway entries for the record and replay driver, and
 * delivers the entries the driver hands back to the logic. The port methods never call the logic
 * themselves, so live and replayed inputs reach it by the same route, through executeEvent.
 * Instant and async entries both end in noticeEvent, while a snapshot ends in setSnapshot.
 */
#include "sproutfall/context/Hook.h"

#include "lattix/reproduce/LogwayKind.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"

namespace sproutfall::context {

using lattix::reproduce::LogwayKind;
using lattix::util::Value;

LATTIX_GEAR_META_TABLE(
    Hook, lattix::core::GearHolderImpl,
    M::absorbWithKey("reproduce", reproduce::ReproduceDiffuseKey::of(reproduce::ReproduceDiffuseKey::ReproduceKey),
                     &Hook::reproduce),
    M::absorb("logic", &Hook::logic))

void Hook::instant(const Command& command, const logging::SourcePos& pos) {
    reproduce->noticeLog(LogwayKind::instant(Value(command)), pos);
}

void Hook::viewInput(const Command& command, const logging::SourcePos& pos) { instant(command, pos); }

// Differs from viewInput only in the async mark. executeEvent treats both marks alike, so the
// waiting is left to the driver.
void Hook::viewComplete(const Command& command, const logging::SourcePos& pos) {
    reproduce->noticeLog(LogwayKind::async(Value(command)), pos);
}

void Hook::feedbackInput(const Command& command, const logging::SourcePos& pos) { instant(command, pos); }

void Hook::logicSnapshot(const SnapshotPtr& snapshot, const logging::SourcePos& pos) {
    reproduce->noticeLog(LogwayKind::snapshot(snapshot), pos);
}

void Hook::saveDataManagerComplete(const Command& command, const logging::SourcePos& pos) { instant(command, pos); }

void Hook::randomSeedInitialized(const Command& command, const logging::SourcePos& pos) { instant(command, pos); }

void Hook::httpRequestInput(const Command& command, const logging::SourcePos& pos) { instant(command, pos); }

void Hook::gamingClientInput(const Command& command, const logging::SourcePos& pos) { instant(command, pos); }

void Hook::executeEvent(const lattix::util::EnumValue& logway, const logging::SourcePos& pos) {
    switch (logway.index()) {
        case LogwayKind::Instant:
        case LogwayKind::Async: logic->noticeEvent(logway.param(0).asEnum(), pos); break;
        case LogwayKind::Snapshot: {
            // The result is null when the parameter holds no Snapshot; the throw keeps such an
            // entry from reaching the logic.
            auto snapshot = logway.param(0).asObjectOf<lattix::reproduce::Snapshot>();
            if (!snapshot) throw std::runtime_error("スナップショットがありません " + logway.toString());
            logic->setSnapshot(snapshot, pos);
            break;
        }
        default: throw std::runtime_error("unknown way of an input: " + logway.toString());
    }
}

}  // namespace sproutfall::context
