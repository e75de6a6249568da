/*
 * Gives the splash variants the enumeration type that SeKind checks its arguments against.
 */
#include "sproutfall/util/Splash01_03SubKind.h"

namespace sproutfall::util {

LATTIX_ENUM_TYPE(Splash01_03SubKind, kQualifiedName);

}  // namespace sproutfall::util
