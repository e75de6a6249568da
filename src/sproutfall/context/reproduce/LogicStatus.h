#pragma once
// The part of the logic's state that a snapshot carries: what the run was started with that the
// logic acts on, so that a replay needs nothing but its log.
#include <optional>

#include "lattix/util/serial/SerialText.h"

namespace sproutfall::context::reproduce {

class LogicStatus : public lattix::util::serial::Record {
    LATTIX_RECORD(LogicStatus)
public:
    void setAll(const LogicStatus& other) { developmentStage = other.developmentStage; }

    // (development) The stage whose battle the run enters from the splash, skipping the menus: the
    // development switch's choice, taken when the logic starts. A `SelectStage` value, or none.
    std::optional<lattix::util::EnumValue> developmentStage;
};

}  // namespace sproutfall::context::reproduce
