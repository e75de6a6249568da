#pragma once
// The base of everything in a display tree: placement (position, pivot, scale, rotation, skew, or
// a matrix set whole), alpha, visibility, whether it takes touches, and bubbling events.
#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/gpu/RenderState.h"
#include "platform/runtime/EventDispatcher.h"

namespace platform::gpu {

class DisplayObjectContainer;
class Painter;
class Stage;

class DisplayObject : public runtime::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // radians, clockwise on screen
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setPivotX(double v);
    void setPivotY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double radians);
    void setSkewX(double v);
    void setSkewY(double v);

    // Parent space from local space. Setting it copies the matrix exactly and resets the pivot;
    // the components read back from it describe the same placement.
    const geom::Matrix& transformationMatrix() const;
    void setTransformationMatrix(const geom::Matrix& m);

    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // An untouchable object and everything in it is skipped by hit tests.
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Multipliers of red, green and blue for this object and everything in it.
    void setColorMultiplier(double r, double g, double b);
    double redMultiplier() const { return red_; }
    double greenMultiplier() const { return green_; }
    double blueMultiplier() const { return blue_; }

    DisplayObjectContainer* parent() const { return parent_; }
    // The top of the tree this object is in (itself when it has no parent).
    DisplayObject* base();
    // The stage when the object is on one.
    Stage* stage();

    // Maps this object's space into the target's (null: the space of the top of the tree).
    geom::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    geom::Point localToGlobal(const geom::Point& p) const;
    geom::Point globalToLocal(const geom::Point& p) const;
    // The axis-aligned bounds in the target's space (null: the top of the tree's).
    virtual geom::Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    // Width and height of the bounds in the parent's space; setting them scales the object.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The object under a point of local space that takes touches, or null.
    virtual DisplayObject* hitTest(const geom::Point& local);
    // Whether a hit on it counts as a hit on itself; a classic picture passes hits to its clip.
    bool interactive() const { return interactive_; }

    void removeFromParent(bool dispose = false);
    // Drops listeners and what the object holds; a second call does nothing.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Draws the object with its state (matrix into target pixels, alpha, colours).
    virtual void render(Painter& painter, const RenderState& state) = 0;
    // This object's state when its parent is drawn with `parent`; none when it draws nothing.
    std::optional<RenderState> stateWithin(const RenderState& parent) const;

protected:
    DisplayObject() = default;
    runtime::EventDispatcher* bubbleParent() const override;
    std::shared_ptr<void> keepAlive() override { return weak_from_this().lock(); }
    void setInteractive(bool i) { interactive_ = i; }

private:
    friend class DisplayObjectContainer;
    void markDirty() { matrixDirty_ = true; }

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    double alpha_ = 1;
    double red_ = 1, green_ = 1, blue_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool interactive_ = true;
    bool disposed_ = false;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable geom::Matrix matrix_;
    mutable bool matrixDirty_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform::gpu
