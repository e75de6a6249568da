/*
 * Implements a log entry's comparisons and text form. Replay uses the value comparison to pair a
 * live asynchronous input with its logged counterpart, and the two static tests to pick out
 * asynchronous ways and the between-frames phase.
 */
#include "lattix/reproduce/LogPart.h"

#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "lattix/reproduce/SourcePosCodec.h"

namespace lattix::reproduce {

LATTIX_RECORD_TABLE(LogPart, util::serial::Record, F::field("phase", &LogPart::phase, ReproducePhase::type()),
                    F::field("frame", &LogPart::frame), F::field("logway", &LogPart::logway, LogwayKind::type()),
                    F::field("id", &LogPart::id), F::field("factorPos", &LogPart::factorPos))

LogPart::LogPart(util::EnumValue phase_, int32_t frame_, util::EnumValue logway_, int32_t id_,
                 logging::SourcePos factorPos_)
    : phase(std::move(phase_)), frame(frame_), logway(std::move(logway_)), id(id_), factorPos(std::move(factorPos_)) {}

// Frame, id and source position are left out on purpose: a live input may arrive in another frame
// than the logged one and carries id -1. An entry lacking phase or way equals nothing.
bool LogPart::isSameParam(const util::EnumValue& otherPhase, const util::EnumValue& otherLogway) const {
    return phase && logway && *phase == otherPhase && *logway == otherLogway;
}

bool LogPart::isSame(const LogPart& other) const {
    return other.phase && other.logway && isSameParam(*other.phase, *other.logway);
}

// The type is compared by address before the index, because an index has meaning only within its
// own enumeration.
bool LogPart::isAsyncLogway(const util::EnumValue& logway) {
    return &logway.type() == &LogwayKind::type() && logway.index() == LogwayKind::Async;
}

bool LogPart::isOutFramePhase(const util::EnumValue& phase) {
    return &phase.type() == &ReproducePhase::type() && phase.index() == ReproducePhase::OutFrame;
}

std::string LogPart::toString() const {
    return "[LogPart " + std::to_string(frame) + " logway=" + (logway ? logway->toString() : "null") +
           " phase=" + (phase ? phase->toString() : "null") + " id=" + std::to_string(id) + "]";
}

}  // namespace lattix::reproduce
