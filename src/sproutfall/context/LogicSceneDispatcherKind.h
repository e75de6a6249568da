#pragma once
// The keys of a logic scene's handler lists and input table.
#include "lattix/util/EnumType.h"

namespace sproutfall::context {

struct LogicSceneDispatcherKind {
    enum Index : int { Update, ViewInput, Deactive };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::context
