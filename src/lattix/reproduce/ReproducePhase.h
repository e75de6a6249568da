#pragma once
// The phase that is open when an input is raised: between frames, or an in-frame pass by kind.
#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

struct ReproducePhase {
    LATTIX_ENUM_INDEX(OutFrame, InFrame);
    static util::EnumValue outFrame() { return type().value(OutFrame); }
    static util::EnumValue inFrame(const util::EnumValue& kind) { return type().value(InFrame, {util::Value(kind)}); }
};

}  // namespace lattix::reproduce
