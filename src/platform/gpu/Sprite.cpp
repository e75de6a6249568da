/*
 * Limits a container's bounds, hit tests and drawing to the clip rectangle, and leaves all three
 * to the container's own behaviour when none is set.
 */
#include "platform/gpu/Sprite.h"

#include <cmath>

#include "platform/gpu/Painter.h"

namespace platform::gpu {

geom::Rectangle Sprite::getBounds(const DisplayObject* targetSpace) const {
    const geom::Rectangle all = DisplayObjectContainer::getBounds(targetSpace);
    if (!clipRect_) return all;
    // The clip is in local units, so it is transformed into the target space before the
    // intersection.
    return getTransformationMatrix(targetSpace).transformRect(*clipRect_).intersection(all);
}

DisplayObject* Sprite::hitTest(const geom::Point& local) {
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

void Sprite::render(Painter& painter, const RenderState& state) {
    if (!clipRect_) {
        renderChildren(painter, state);
        return;
    }
    // The clip is applied as the rectangle's bounds in target pixels, which is exact for a
    // container that is not rotated.
    const geom::Rectangle r = state.matrix.transformRect(*clipRect_);
    // Both edges are rounded and the size is their difference: x 10.4 and right 20.6 give 10 and
    // 21, so width 11.
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    SDL_Rect mine{x0, y0, int(std::lround(r.right())) - x0, int(std::lround(r.bottom())) - y0};
    const std::optional<SDL_Rect> outer = painter.clip();
    SDL_Rect clipped = mine;
    // An empty overlap becomes a zero-sized clip, since SDL_IntersectRect returns false then.
    if (outer && !SDL_IntersectRect(&mine, &*outer, &clipped)) clipped = {mine.x, mine.y, 0, 0};
    painter.setClip(clipped);
    renderChildren(painter, state);
    painter.setClip(outer);
}

}  // namespace platform::gpu
