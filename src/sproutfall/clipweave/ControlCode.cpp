#include "sproutfall/clipweave/ControlCode.h"

#include "lattix/util/Value.h"

namespace sproutfall::clipweave {

using lattix::util::EnumType;
using lattix::util::EnumValue;
using lattix::util::ValueKind;

const EnumType& ControlCode::type() {
    static const EnumType t(kQualifiedName, {{"Goto", {{"frame", ValueKind::Int}}}, "Stop"});
    return t;
}

EnumValue ControlCode::goTo(int32_t frame) { return type().value(Goto, {frame}); }

}  // namespace sproutfall::clipweave
