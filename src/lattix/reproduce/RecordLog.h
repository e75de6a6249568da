#pragma once
// The input log of a run: every input in the order it was raised, numbered from 0. It travels
// with reports as serialized text and can be loaded back for replay.
#include <memory>
#include <string>
#include <string_view>

#include "lattix/reproduce/LogWrapper.h"
#include "lattix/util/serial/TypeRegistry.h"

namespace lattix::reproduce {

class ReplayLog;

class RecordLog : public LogWrapper {
    LATTIX_RECORD(RecordLog)
public:
    RecordLog() = default;

    int32_t nextId = 0;

    void add(const util::EnumValue& phase, int32_t frame, const util::EnumValue& logway, const logging::SourcePos& pos);
    int32_t getLength() const { return int32_t(list->size()); }
    // A cursor over the same list (shared, not copied).
    std::shared_ptr<ReplayLog> convertReplay() const;

    // The log as serialized text. A masked copy replaces the parameters that their enumerations
    // declare secret (transfer codes, passwords); the log in memory keeps them for replay.
    std::string write(bool masked) const;
    // Reads a log written by write and checks it can be replayed: every entry present with a
    // phase and a way, frames never negative and never going back. Fails with SerialError.
    // The registry must hold the game's commands, snapshots and phase kinds; the framework's
    // own types are added to it here.
    static std::shared_ptr<RecordLog> read(std::string_view text, util::serial::TypeRegistry& registry);
    static void registerTypes(util::serial::TypeRegistry& registry);
};

}  // namespace lattix::reproduce
