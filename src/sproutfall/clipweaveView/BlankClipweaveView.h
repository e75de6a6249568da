#pragma once
// The view scene that shows nothing: it empties the shared builder's pictures and structures.
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"

namespace sproutfall::clipweaveView {

class BlankClipweaveView : public ClipweaveViewScene {
    LATTIX_GEAR_META(BlankClipweaveView)
public:
    void run();
    std::string toString() const override { return "[object BlankClipweaveView]"; }
};

}  // namespace sproutfall::clipweaveView
