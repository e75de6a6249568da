#pragma once
// The tags of the framework's own notes.
#include "lattix/util/EnumType.h"

namespace lattix::core::config {

struct GearNoteTag {
    enum Index : int { GearSystem, StateChange, Reproduce };
    static const util::EnumType& type();
    static util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace lattix::core::config
