/*
 * Gives the two key enums of the header their definitions, each with its dotted type name.
 */
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"

namespace sproutfall::clipweaveView {

LATTIX_ENUM_TYPE(ClipweaveViewDiffuseKey, "sproutfall.clipweaveView.ClipweaveViewDiffuseKey");

LATTIX_ENUM_TYPE(ClipweaveViewSceneDispatcherKind, "sproutfall.clipweaveView.ClipweaveViewSceneDispatcherKind");

}  // namespace sproutfall::clipweaveView
