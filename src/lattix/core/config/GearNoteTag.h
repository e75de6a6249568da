#pragma once
// The tags of the framework's own notes.
#include "lattix/util/EnumType.h"

namespace lattix::core::config {

struct GearNoteTag {
    LATTIX_ENUM(GearSystem, StateChange, Reproduce);
};

}  // namespace lattix::core::config
