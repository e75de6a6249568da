#pragma once
// The events of the operation layer: log growth, and the controls that save, send, load and
// replay a log.
#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

struct OperationHookEvent {
    LATTIX_ENUM(LogUpdate, LocalSave, ServerSend, LocalLoad, StartReplay);
    static util::EnumValue startReplay(int32_t position) { return type().value(StartReplay, {util::Value(position)}); }
};

}  // namespace lattix::reproduce
