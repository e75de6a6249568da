#pragma once
// A display object with ordered children: the first child is drawn first (lowest), the last on
// top. Children are shared; each has one parent at a time.
#include <functional>
#include <memory>
#include <vector>

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

class DisplayObjectContainer : public DisplayObject {
public:
    int numChildren() const { return int(children_.size()); }
    // Appends the child (on top); a child of another container is taken from it first.
    DisplayObject& addChild(DisplayObjectPtr child);
    // Inserts at an index from 0 to numChildren; the child's own container moves it there.
    DisplayObject& addChildAt(DisplayObjectPtr child, int index);
    // Takes the child out; disposing it when asked. A child of another container is ignored.
    void removeChild(DisplayObject& child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    // Removes the children from begin to end inclusive (end -1: to the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);
    // Throws std::out_of_range for an index outside the children.
    const DisplayObjectPtr& getChildAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    void swapChildrenAt(int i, int j);
    // Reorders the children by the comparison (negative: a before b); equal ones keep their order.
    void sortChildren(const std::function<int(const DisplayObject& a, const DisplayObject& b)>& compare);
    // Whether the object is this container or anywhere inside it.
    bool contains(const DisplayObject& object) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // A touch group is hit as a whole: a hit on any child counts as a hit on the container.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool g) { touchGroup_ = g; }

    geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const geom::Point& local) override;
    void dispose() override;
    void render(Painter& painter, const RenderState& state) override;

protected:
    DisplayObjectContainer() = default;
    // Draws the children, lowest first.
    void renderChildren(Painter& painter, const RenderState& state);
    // Hit-tests the children, top first, with a point of this container's space.
    DisplayObject* hitTestChildren(const geom::Point& local);

private:
    void checkIndex(int index, int limit) const;
    std::vector<DisplayObjectPtr> children_;
    bool touchGroup_ = false;
};

}  // namespace platform::gpu
