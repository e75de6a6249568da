#pragma once
// The way an input reaches the logic: executed at once, awaited on replay, or a logic snapshot.
#include <memory>

#include "lattix/reproduce/Snapshot.h"
#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

struct LogwayKind {
    LATTIX_ENUM_INDEX(Instant, Async, Snapshot);
    static util::EnumValue instant(const util::Value& command) { return type().value(Instant, {command}); }
    static util::EnumValue async(const util::Value& command) { return type().value(Async, {command}); }
    static util::EnumValue snapshot(const std::shared_ptr<reproduce::Snapshot>& s);
};

}  // namespace lattix::reproduce
