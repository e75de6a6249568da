#include "lattix/reproduce/OperationHookEvent.h"

namespace lattix::reproduce {

const util::EnumType& OperationHookEvent::type() {
    static const util::EnumType t("jp.tolva.lattix.reproduce.OperationHookEvent",
                                  {"LogUpdate", "LocalSave", "ServerSend", "LocalLoad",
                                   {"StartReplay", {{"position", util::ValueKind::Int}}}});
    return t;
}

}  // namespace lattix::reproduce
