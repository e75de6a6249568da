/*
 * Grows, stores and reloads the input log. Entries added during a run are written as text, and
 * read parses that text and checks it, so that replay can later walk the entries without testing
 * them again.
 */
#include "lattix/reproduce/RecordLog.h"

#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/ReplayLog.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "lattix/util/serial/SerialText.h"

namespace lattix::reproduce {

LATTIX_RECORD_TABLE(RecordLog, LogWrapper, F::field("nextId", &RecordLog::nextId))

void RecordLog::add(const util::EnumValue& phase, int32_t frame, const util::EnumValue& logway,
                    const logging::SourcePos& pos) {
    // The entry takes the number before it is raised: a new log gives 0, then 1.
    list->push_back(std::make_shared<LogPart>(phase, frame, logway, nextId, pos));
    ++nextId;
}

// The cursor fixes its length when it is made, so entries added to the shared list afterwards are
// not replayed.
std::shared_ptr<ReplayLog> RecordLog::convertReplay() const { return std::make_shared<ReplayLog>(list); }

std::string RecordLog::write(bool masked) const {
    util::serial::WriteOptions options;
    options.maskSecrets = masked;
    return util::serial::SerialText::write(*this, options);
}

void RecordLog::registerTypes(util::serial::TypeRegistry& registry) {
    registry.add<RecordLog>().addEnum(ReproducePhase::type()).addEnum(LogwayKind::type());
}

std::shared_ptr<RecordLog> RecordLog::read(std::string_view text, util::serial::TypeRegistry& registry) {
    registerTypes(registry);
    auto log = util::serial::SerialText::readRecord<RecordLog>(text, registry);
    using util::serial::SerialError;
    // ReplayLog and ReproduceReplay dereference entries, phases and ways unchecked; these tests
    // establish that they are present.
    if (!log->list) throw SerialError("a record log without its list of entries");
    int32_t lastFrame = 0;
    for (size_t i = 0; i < log->list->size(); ++i) {
        const auto& part = (*log->list)[i];
        std::string where = "record log entry " + std::to_string(i) + ": ";
        if (!part) throw SerialError(where + "null");
        if (!part->phase || !part->logway) throw SerialError(where + "no phase or no way");
        // Starting from 0 also rejects a negative first frame. Frames 0, 2, 2, 1 fail at entry 3.
        // Replay only counts upwards and takes entries of exactly the current frame, so an earlier
        // one would never fall due and would block the rest.
        if (part->frame < lastFrame)
            throw SerialError(where + "frame " + std::to_string(part->frame) + " comes after frame " +
                              std::to_string(lastFrame));
        lastFrame = part->frame;
    }
    return log;
}

}  // namespace lattix::reproduce
