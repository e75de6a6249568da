#pragma once
// What the playhead does when it leaves a frame, an enumeration with parameters: Goto(frame) or
// Stop. Compiled from the sections' end rules.
#include <cstdint>

#include "lattix/util/EnumType.h"

namespace sproutfall::clipweave {

struct ControlCode {
    LATTIX_ENUM_INDEX(Goto, Stop);
    static constexpr const char* kQualifiedName = "clipweave.ControlCode";

    static lattix::util::EnumValue goTo(int32_t frame);
    static lattix::util::EnumValue stop() { return type().value(Stop); }
};

}  // namespace sproutfall::clipweave
