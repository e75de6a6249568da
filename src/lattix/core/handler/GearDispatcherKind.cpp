#include "lattix/core/handler/GearDispatcherKind.h"

namespace lattix::core {

const util::EnumType& GearDispatcherKind::type() {
    static const util::EnumType t("jp.tolva.lattix.core.handler.GearDispatcherKind",
                                  {"Run", "Diffusible", "Bubble"});
    return t;
}

}  // namespace lattix::core
