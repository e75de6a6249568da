/*
 * Gives the enumeration of note tags its type name.
 */
#include "lattix/core/config/GearNoteTag.h"

namespace lattix::core::config {

LATTIX_ENUM_TYPE(GearNoteTag, "jp.tolva.lattix.core.config.GearNoteTag");

}  // namespace lattix::core::config
