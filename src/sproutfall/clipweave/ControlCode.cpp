/*
 * Defines the playhead codes and builds the one that carries a frame.
 */
#include "sproutfall/clipweave/ControlCode.h"

#include "lattix/util/Value.h"

namespace sproutfall::clipweave {

using lattix::util::EnumValue;
using lattix::util::ValueKind;

// Only Goto is listed, because Stop takes no parameters.
LATTIX_ENUM_TYPE(ControlCode, kQualifiedName, {"Goto", {{"frame", ValueKind::Int}}});

EnumValue ControlCode::goTo(int32_t frame) { return type().value(Goto, {frame}); }

}  // namespace sproutfall::clipweave
