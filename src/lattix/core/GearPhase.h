#pragma once
// The lifecycle phases of a gear, and the need task every gear holds until its own start ends.
#include "lattix/util/EnumType.h"

namespace lattix::core {

struct GearPhase {
    LATTIX_ENUM_INDEX(Create, Diffusible, Fulfill, Middle, Dispose);
    static const std::string& name(Index i) { return type().entry(i).name; }
};

struct GearNeedTask {
    LATTIX_ENUM(Core);
};

}  // namespace lattix::core
