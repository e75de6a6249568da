/*
 * Defines the runtime type behind the build kinds.
 */
#include "sproutfall/config/BuildKind.h"

namespace sproutfall::config {

LATTIX_ENUM_TYPE(BuildKind, "sproutfall.config.BuildKind");

}  // namespace sproutfall::config
