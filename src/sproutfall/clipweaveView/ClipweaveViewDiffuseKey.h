#pragma once
// The keys under which the view root publishes its two layers.
#include "lattix/util/EnumType.h"

namespace sproutfall::clipweaveView {

struct ClipweaveViewDiffuseKey {
    enum Index : int { GameLayer, FlashLayer };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

// The keys of a view scene's four lists.
struct ClipweaveViewSceneDispatcherKind {
    enum Index : int { AsyncUpdate, Update, InputUpdate, Draw };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::clipweaveView
