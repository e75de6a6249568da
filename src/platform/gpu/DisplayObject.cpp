/*
 * Keeps placement as separate components and builds a matrix from them only when one is asked for.
 * Setters mark the matrix dirty, and transformationMatrix() rebuilds and caches it;
 * setTransformationMatrix() goes the other way and derives the components. Conversions between
 * spaces multiply these matrices along the parent chain. For drawing, stateWithin() folds the
 * object's matrix, alpha and colours into those of its parent. The parent pointer does not own the
 * parent, and DisplayObjectContainer keeps it up to date.
 */
#include "platform/gpu/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Stage.h"

namespace platform::gpu {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    if (x_ != v) {
        x_ = v;
        markDirty();
    }
}
void DisplayObject::setY(double v) {
    if (y_ != v) {
        y_ = v;
        markDirty();
    }
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setPivotX(double v) {
    pivotX_ = v;
    markDirty();
}
void DisplayObject::setPivotY(double v) {
    pivotY_ = v;
    markDirty();
}
void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
    markDirty();
}
void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
    markDirty();
}
void DisplayObject::setScale(double v) {
    scaleX_ = scaleY_ = v;
    markDirty();
}
void DisplayObject::setRotation(double radians) {
    // Kept within -pi .. pi, so reading it back gives a comparable angle.
    constexpr double pi = std::numbers::pi;
    while (radians < -pi) radians += 2 * pi;
    while (radians > pi) radians -= 2 * pi;
    rotation_ = radians;
    markDirty();
}
void DisplayObject::setSkewX(double v) {
    skewX_ = v;
    markDirty();
}
void DisplayObject::setSkewY(double v) {
    skewY_ = v;
    markDirty();
}

// The reference is to the cached matrix, so its contents change when the object is moved and the
// matrix is next rebuilt. Copy it to keep an earlier placement.
const geom::Matrix& DisplayObject::transformationMatrix() const {
    if (!matrixDirty_) return matrix_;
    matrixDirty_ = false;
    geom::Matrix& m = matrix_;
    if (skewX_ == 0 && skewY_ == 0) {
        if (rotation_ == 0) {
            // The translation makes the pivot land on x, y. With x 100, pivotX 10 and scaleX 2, tx
            // is 80, and local 10 maps to 2 * 10 + 80 = 100.
            m = {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
        } else {
            const double cs = std::cos(rotation_), sn = std::sin(rotation_);
            m.a = scaleX_ * cs;
            m.b = scaleX_ * sn;
            m.c = scaleY_ * -sn;
            m.d = scaleY_ * cs;
            m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
            m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
        }
        return m;
    }
    const double sx = std::sin(skewX_), cx = std::cos(skewX_), sy = std::sin(skewY_), cy = std::cos(skewY_);
    // Scale and skew apply first, then rotation. The translation stays zero until the product is
    // ready, because the pivot has to be mapped by the complete matrix.
    geom::Matrix s{scaleX_ * cy, scaleX_ * sy, -scaleY_ * sx, scaleY_ * cx, 0, 0};
    m = s.concat(geom::Matrix::rotation(rotation_));
    m.tx = x_ - m.a * pivotX_ - m.c * pivotY_;
    m.ty = y_ - m.b * pivotX_ - m.d * pivotY_;
    return m;
}

void DisplayObject::setTransformationMatrix(const geom::Matrix& m) {
    constexpr double quarter = std::numbers::pi / 4;
    pivotX_ = pivotY_ = 0;
    x_ = m.tx;
    y_ = m.ty;
    double skewX = std::atan(-m.c / m.d);
    double skewY = std::atan(m.b / m.a);
    // When both entries of a column are zero, the division is 0 / 0 and the angle is not a number;
    // it counts as no skew.
    if (std::isnan(skewX)) skewX = 0;
    if (std::isnan(skewY)) skewY = 0;
    // Divides by whichever of cosine and sine is larger, to stay away from zero. For a quarter
    // turn (a 0, b 1, c -1, d 0) both angles are pi / 2, and the sine branch gives both scales as
    // 1.
    scaleY_ = (skewX > -quarter && skewX < quarter) ? m.d / std::cos(skewX) : -m.c / std::sin(skewX);
    scaleX_ = (skewY > -quarter && skewY < quarter) ? m.a / std::cos(skewY) : m.b / std::sin(skewY);
    // Equal skews are a plain rotation, so they are reported as one. A half turn reads back as
    // rotation 0 with both scales -1, since atan stays within a quarter turn either way.
    if (std::fabs(skewX - skewY) < 1e-4) {
        rotation_ = skewX;
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
        skewX_ = skewX;
        skewY_ = skewY;
    }
    // The matrix itself stays exact; the components only describe it.
    matrix_ = m;
    matrixDirty_ = false;
}

void DisplayObject::setAlpha(double a) { alpha_ = std::clamp(a, 0.0, 1.0); }

void DisplayObject::setColorMultiplier(double r, double g, double b) {
    red_ = r;
    green_ = g;
    blue_ = b;
}

DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Null when the top of the tree is not a Stage.
Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(base()); }

geom::Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace && targetSpace == parent_) return transformationMatrix();
    geom::Matrix toTop;
    // Goes from the object outwards, so its own matrix applies first and that of the top last.
    for (const DisplayObject* o = this; o; o = o->parent_) toTop = toTop.concat(o->transformationMatrix());
    if (!targetSpace) return toTop;
    geom::Matrix targetToTop;
    for (const DisplayObject* o = targetSpace; o; o = o->parent_)
        targetToTop = targetToTop.concat(o->transformationMatrix());
    // Up to the top, then down into the target by the inverse. This relates the two spaces only if
    // both objects are in the same tree.
    return toTop.concat(targetToTop.inverted());
}

geom::Point DisplayObject::localToGlobal(const geom::Point& p) const {
    return getTransformationMatrix(nullptr).transformPoint(p);
}

geom::Point DisplayObject::globalToLocal(const geom::Point& p) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(p);
}

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double w) {
    double actual;
    // At a scale of about zero the width says nothing about the unscaled size, so it is measured
    // at scale 1.
    if (std::fabs(scaleX_) < 1e-8 || std::isnan(scaleX_)) {
        setScaleX(1);
        actual = width();
    } else {
        // The width without scaling: an unrotated object 50 wide at scale 0.5 has 100, so asking
        // for 200 sets the scale to 2. An object with no width has nothing to stretch and skips
        // that last step.
        actual = std::fabs(width() / scaleX_);
    }
    if (actual != 0) setScaleX(w / actual);
}

void DisplayObject::setHeight(double h) {
    double actual;
    if (std::fabs(scaleY_) < 1e-8 || std::isnan(scaleY_)) {
        setScaleY(1);
        actual = height();
    } else {
        actual = std::fabs(height() / scaleY_);
    }
    if (actual != 0) setScaleY(h / actual);
}

DisplayObject* DisplayObject::hitTest(const geom::Point& local) {
    if (!visible_ || !touchable_) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // Holds the object until the call ends, as the container may have had the last reference
        // to it.
        auto keep = shared_from_this();
        parent_->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set before the listeners go, so that a nested call returns at once.
    disposed_ = true;
    removeEventListeners();
}

std::optional<RenderState> DisplayObject::stateWithin(const RenderState& parent) const {
    // A container that gets no state here is skipped with everything inside it.
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return std::nullopt;
    RenderState s;
    s.matrix = transformationMatrix().concat(parent.matrix);
    // Factors multiply down the tree: alpha 0.5 inside a parent at 0.5 draws at 0.25.
    s.alpha = parent.alpha * alpha_;
    s.red = parent.red * red_;
    s.green = parent.green * green_;
    s.blue = parent.blue * blue_;
    return s;
}

runtime::EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace platform::gpu
