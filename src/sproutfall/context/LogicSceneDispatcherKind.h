#pragma once
// The keys of a logic scene's handler lists and input table.
#include "lattix/util/EnumType.h"

namespace sproutfall::context {

struct LogicSceneDispatcherKind {
    LATTIX_ENUM(Update, ViewInput, Deactive);
};

}  // namespace sproutfall::context
