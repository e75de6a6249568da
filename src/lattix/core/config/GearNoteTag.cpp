#include "lattix/core/config/GearNoteTag.h"

namespace lattix::core::config {

const util::EnumType& GearNoteTag::type() {
    static const util::EnumType t("jp.tolva.lattix.core.config.GearNoteTag",
                                  {"GearSystem", "StateChange", "Reproduce"});
    return t;
}

}  // namespace lattix::core::config
