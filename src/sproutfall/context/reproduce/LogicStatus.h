#pragma once
// The part of the logic's state that a snapshot carries; it holds nothing yet.
#include "lattix/util/serial/SerialText.h"

namespace sproutfall::context::reproduce {

class LogicStatus : public lattix::util::serial::Record {
    LATTIX_RECORD(LogicStatus)
public:
    void setAll(const LogicStatus&) {}
};

}  // namespace sproutfall::context::reproduce
