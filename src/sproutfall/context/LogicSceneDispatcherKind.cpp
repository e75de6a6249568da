/*
 * Defines the enum type behind these keys under its dotted name.
 */
#include "sproutfall/context/LogicSceneDispatcherKind.h"

namespace sproutfall::context {

LATTIX_ENUM_TYPE(LogicSceneDispatcherKind, "sproutfall.context.LogicSceneDispatcherKind");

}  // namespace sproutfall::context
