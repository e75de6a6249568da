/*
 * Registers the runtime type of the operation events; StartReplay alone declares a parameter, an
 * integer position.
 */
#include "lattix/reproduce/OperationHookEvent.h"

namespace lattix::reproduce {

LATTIX_ENUM_TYPE(OperationHookEvent, "jp.tolva.lattix.reproduce.OperationHookEvent",
                 {"StartReplay", {{"position", util::ValueKind::Int}}});

}  // namespace lattix::reproduce
