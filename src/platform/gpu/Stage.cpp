/*
 * Tests visibility, touchability and the stage area, edges included, before asking the children,
 * so a child outside the area is not hit.
 */
#include "platform/gpu/Stage.h"

namespace platform::gpu {

DisplayObject* Stage::hitTest(const geom::Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (local.x < 0 || local.x > stageWidth_ || local.y < 0 || local.y > stageHeight_) return nullptr;
    DisplayObject* hit = hitTestChildren(local);
    return hit ? hit : this;
}

}  // namespace platform::gpu
