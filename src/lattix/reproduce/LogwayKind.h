#pragma once
// The way an input reaches the logic: executed at once, awaited on replay, or a logic snapshot.
#include <memory>

#include "lattix/reproduce/Snapshot.h"
#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

struct LogwayKind {
    enum Index : int { Instant, Async, Snapshot };
    static const util::EnumType& type();
    static util::EnumValue instant(const util::Value& command) { return type().value(Instant, {command}); }
    static util::EnumValue async(const util::Value& command) { return type().value(Async, {command}); }
    static util::EnumValue snapshot(const std::shared_ptr<reproduce::Snapshot>& s);
};

}  // namespace lattix::reproduce
