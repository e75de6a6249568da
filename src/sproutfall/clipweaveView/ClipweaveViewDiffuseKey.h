#pragma once
// The keys under which the view root publishes its two layers.
#include "lattix/util/EnumType.h"

namespace sproutfall::clipweaveView {

struct ClipweaveViewDiffuseKey {
    LATTIX_ENUM(GameLayer, FlashLayer);
};

// The keys of a view scene's four lists.
struct ClipweaveViewSceneDispatcherKind {
    LATTIX_ENUM(AsyncUpdate, Update, InputUpdate, Draw);
};

}  // namespace sproutfall::clipweaveView
