/*
 * Keeps an ordered list of shared children in step with each child's parent pointer. Adding goes
 * through addChildAt(), which takes a child from its old container first, and the remove methods
 * go through removeChildAt(); reordering leaves the parent pointers alone. Drawing runs from the
 * first child to the last and hit-testing from the last to the first, so the topmost picture is
 * hit first.
 */
#include "platform/gpu/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::gpu {

// The limit is inclusive: the child count when inserting, one less when accessing. In an empty
// container the latter is -1, so every access throws.
void DisplayObjectContainer::checkIndex(int index, int limit) const {
    if (index < 0 || index > limit)
        throw std::out_of_range("child index " + std::to_string(index) + " outside 0.." + std::to_string(limit));
}

DisplayObject& DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // A child already here moves to the last existing index, as it adds no place: of three
    // children that is 2, while a new child goes in at 3.
    const int at = child && child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), at);
}

DisplayObject& DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw std::invalid_argument("a container cannot hold nothing");
    if (child.get() == this) throw std::invalid_argument("a container cannot hold itself");
    // A loop in the tree would leave the walks up the parent chain, such as base(), without an
    // end.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(*this))
        throw std::invalid_argument("a container cannot hold one of its parents");
    DisplayObject& ref = *child;
    if (child->parent_ == this) {
        setChildIndex(ref, index);
        return ref;
    }
    // Checked before the child leaves its old container, so a bad index changes nothing.
    checkIndex(index, numChildren());
    if (child->parent_) child->parent_->removeChild(ref);
    children_.insert(children_.begin() + index, std::move(child));
    ref.parent_ = this;
    return ref;
}

void DisplayObjectContainer::removeChild(DisplayObject& child, bool dispose) {
    const int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i, dispose);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    checkIndex(index, numChildren() - 1);
    // This reference keeps the child alive after the list lets go of it, for disposal and for the
    // caller.
    DisplayObjectPtr child = children_[size_t(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Later children move down after each removal, so the same index is used every time: 1 to 3
    // removes index 1 three times. In an empty container end is -1 and nothing runs.
    for (int i = begin; i <= end; ++i) removeChildAt(begin, dispose);
}

const DisplayObjectPtr& DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1);
    return children_[size_t(index)];
}

// Looks at direct children only and returns the lowest one with that name.
DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("not a child of this container");
    checkIndex(index, numChildren() - 1);
    if (from == index) return;
    DisplayObjectPtr keep = children_[size_t(from)];
    children_.erase(children_.begin() + from);
    // The index is the child's final place, counted after it was taken out: moving A to 2 in A, B,
    // C, D gives B, C, A, D.
    children_.insert(children_.begin() + index, std::move(keep));
}

void DisplayObjectContainer::swapChildren(DisplayObject& a, DisplayObject& b) {
    const int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) throw std::invalid_argument("not a child of this container");
    swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    checkIndex(i, numChildren() - 1);
    checkIndex(j, numChildren() - 1);
    std::swap(children_[size_t(i)], children_[size_t(j)]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<int(const DisplayObject& a, const DisplayObject& b)>& compare) {
    // The comparison has to be consistent, as std::stable_sort requires a strict weak ordering.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return compare(*a, *b) < 0; });
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

geom::Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        // An empty container still has a place: a rectangle of no size at its own origin.
        const geom::Point p = getTransformationMatrix(targetSpace).transformPoint(0, 0);
        return {p.x, p.y, 0, 0};
    }
    double l = 0, t = 0, r = 0, b = 0;
    bool first = true;
    for (const auto& c : children_) {
        const geom::Rectangle cb = c->getBounds(targetSpace);
        if (first) {
            // The first child sets the edges. Starting from zero would stretch the bounds to the
            // origin, so a child from 50 to 80 would give 0 to 80. Invisible children count too.
            l = cb.x, t = cb.y, r = cb.right(), b = cb.bottom();
            first = false;
        } else {
            l = std::min(l, cb.x), t = std::min(t, cb.y), r = std::max(r, cb.right()), b = std::max(b, cb.bottom());
        }
    }
    return {l, t, r - l, b - t};
}

DisplayObject* DisplayObjectContainer::hitTestChildren(const geom::Point& local) {
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *children_[size_t(i)];
        // Each child tests in its own space, so the point goes through the inverse of its matrix.
        const geom::Point p = child.transformationMatrix().inverted().transformPoint(local);
        DisplayObject* hit = child.hitTest(p);
        if (!hit) continue;
        if (touchGroup_) return this;
        // A hit on a passive child (a classic picture) is a hit on its container.
        return hit->interactive() ? hit : this;
    }
    return nullptr;
}

DisplayObject* DisplayObjectContainer::hitTest(const geom::Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // There is no test against the container's bounds: a point in a gap between children hits
    // nothing.
    return hitTestChildren(local);
}

void DisplayObjectContainer::dispose() {
    if (isDisposed()) return;
    for (auto& c : children_) {
        // Others may still share the child, so it must not keep a pointer to a container that can
        // go away.
        c->parent_ = nullptr;
        c->dispose();
    }
    children_.clear();
    // Comes last because it sets the disposed flag, which would make this method return early if
    // set before.
    DisplayObject::dispose();
}

void DisplayObjectContainer::renderChildren(Painter& painter, const RenderState& state) {
    for (size_t i = 0; i < children_.size(); ++i) {
        DisplayObject& child = *children_[i];
        // Hidden, fully transparent or zero-scaled children yield no state and are not drawn.
        if (auto s = child.stateWithin(state)) child.render(painter, *s);
    }
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) { renderChildren(painter, state); }

}  // namespace platform::gpu
