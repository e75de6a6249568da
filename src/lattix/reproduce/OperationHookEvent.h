#pragma once
// The events of the operation layer: log growth, and the controls that save, send, load and
// replay a log.
#include "lattix/util/EnumType.h"

namespace lattix::reproduce {

struct OperationHookEvent {
    enum Index : int { LogUpdate, LocalSave, ServerSend, LocalLoad, StartReplay };
    static const util::EnumType& type();
    static util::EnumValue of(Index i) { return type().value(i); }
    static util::EnumValue startReplay(int32_t position) { return type().value(StartReplay, {util::Value(position)}); }
};

}  // namespace lattix::reproduce
