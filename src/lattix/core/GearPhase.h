#pragma once
// The lifecycle phases of a gear, and the need task every gear holds until its own start ends.
#include "lattix/util/EnumType.h"

namespace lattix::core {

struct GearPhase {
    enum Index : int { Create, Diffusible, Fulfill, Middle, Dispose };
    static const util::EnumType& type();
    static const std::string& name(Index i) { return type().entry(i).name; }
};

struct GearNeedTask {
    enum Index : int { Core };
    static const util::EnumType& type();
    static util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace lattix::core
