/*
 * Arranges child symbols frame by frame. The factory checks the authored layouts, adds every child
 * hidden and lays out frame 1; each update() then shows the children that have a layout in that
 * frame, orders them by depth and sets their matrices. Because update() relies on the factory's
 * checks, layouts must not be changed to unchecked ones afterwards.
 */
#include "sproutfall/clipweave/display/Container.h"

#include <stdexcept>

namespace sproutfall::clipweave::display {

std::shared_ptr<Container> Container::create(const std::string& key, std::vector<std::shared_ptr<Layout>> layouts,
                                             std::vector<std::shared_ptr<ILayoutAdjusted>> kids) {
    // Authored data: a depth outside the children would make update() reach past them.
    const int n = int(kids.size());
    for (const auto& child : kids) {
        for (size_t f = 0; f < child->layouts.size(); ++f) {
            const auto& l = child->layouts[f];
            // A null layout is valid and means the child is absent in that frame.
            if (!l) continue;
            // With 3 children, depths 0 to 2 pass and 3 fails.
            if (l->depth < 0 || l->depth >= n)
                throw std::runtime_error("bad structure data for " + key + ": " + child->displayObject().name() +
                                         " stands at depth " + std::to_string(l->depth) + " in frame " +
                                         std::to_string(f + 1) + " of " + std::to_string(n) + " children");
            if (!l->transform)
                throw std::runtime_error("bad structure data for " + key + ": " + child->displayObject().name() +
                                         " has a layout without a transform in frame " + std::to_string(f + 1));
        }
    }
    std::shared_ptr<Container> c(new Container());
    c->layouts = std::move(layouts);
    c->children = std::move(kids);
    for (const auto& child : c->children) {
        platform::gpu::DisplayObject& d = child->displayObject();
        // Children start hidden, and update() reveals those present.
        d.setVisible(false);
        c->addChild(d.shared_from_this());
    }
    c->update(1);
    return c;
}

void Container::update(int frame) {
    // A hidden container skips the work, so its children keep their last arrangement until an
    // update while it is visible.
    if (!visible()) return;
    for (const auto& child : children) {
        platform::gpu::DisplayObject& d = child->displayObject();
        d.setVisible(false);
        // A frame below 1 or past the child's layouts gives null, which leaves the child hidden.
        const Layout* l =
            frame >= 1 && size_t(frame) <= child->layouts.size() ? child->layouts[size_t(frame - 1)].get() : nullptr;
        if (!l) continue;
        d.setVisible(true);
        int at = getChildIndex(d);
        // Swapping settles the order if the shown depths differ. Children A, B, C with depths 2,
        // 0, 1 go from ABC to CBA, then BCA, and C already fits.
        if (at != l->depth) swapChildrenAt(at, l->depth);
        // A point of the child: first its own matrix undone, then the layout's transform.
        const GeometricTransform& t = *l->transform;
        m1_ = {t.a, t.b, t.c, t.d, t.tx, t.ty};
        m0_ = child->matrix.inverted();
        const platform::geom::Point& r = child->registration;
        // The registration point is moved to the origin before the rest applies. With identity
        // matrices, registration (10, 5) and a layout at (100, 50), the child's point (10, 5)
        // lands on (100, 50).
        if (r.x != 0 || r.y != 0) m0_ = platform::geom::Matrix::translation(-r.x, -r.y).concat(m0_);
        d.setTransformationMatrix(m0_.concat(m1_));
    }
}

void Container::dispose() {
    if (isDisposed()) return;
    matrix = {};
    layouts.clear();
    children.clear();
    Sprite::dispose();
}

}  // namespace sproutfall::clipweave::display
