/*
 * Gives the explosion variants the enumeration type that SeKind checks its arguments against.
 */
#include "sproutfall/util/Explosion01_03SubKind.h"

namespace sproutfall::util {

LATTIX_ENUM_TYPE(Explosion01_03SubKind, kQualifiedName);

}  // namespace sproutfall::util
