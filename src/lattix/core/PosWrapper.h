#pragma once
// The booking record: a value with the source position it was booked from.
#include "logging/SourcePos.h"

namespace lattix::core {

template <typename T>
struct PosWrapper {
    T value;
    logging::SourcePos pos;
};

}  // namespace lattix::core
