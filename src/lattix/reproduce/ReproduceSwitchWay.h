#pragma once
// A mode's answer, when a between-frames phase closes, to whether the driver switches to replay.
#include <memory>

#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

class ReplayLog;

struct ReproduceSwitchWay {
    LATTIX_ENUM_INDEX(None, ToReplay);
    static util::EnumValue none() { return type().value(None); }
    static util::EnumValue toReplay(const std::shared_ptr<ReplayLog>& log);
};

}  // namespace lattix::reproduce
