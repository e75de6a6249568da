#pragma once
// A mode's answer, when a between-frames phase closes, to whether the driver switches to replay.
#include <memory>

#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

class ReplayLog;

struct ReproduceSwitchWay {
    enum Index : int { None, ToReplay };
    static const util::EnumType& type();
    static util::EnumValue none() { return type().value(None); }
    static util::EnumValue toReplay(const std::shared_ptr<ReplayLog>& log);
};

}  // namespace lattix::reproduce
