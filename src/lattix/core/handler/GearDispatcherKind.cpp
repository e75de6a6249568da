/*
 * Gives the enumeration of built-in list keys its type name.
 */
#include "lattix/core/handler/GearDispatcherKind.h"

namespace lattix::core {

LATTIX_ENUM_TYPE(GearDispatcherKind, "jp.tolva.lattix.core.handler.GearDispatcherKind");

}  // namespace lattix::core
