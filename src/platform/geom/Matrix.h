#pragma once
// A 2D affine matrix: a point (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty).
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform::geom {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transformPoint(const Point& p) const { return transformPoint(p.x, p.y); }
    // Only the linear part, for directions and sizes.
    Point deltaTransformPoint(double x, double y) const { return {a * x + c * y, b * x + d * y}; }
    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    // This matrix followed by m: the result maps p to m(this(p)).
    Matrix concat(const Matrix& m) const;
    // The inverse; a matrix that cannot be inverted gives a matrix that maps everything to its
    // translation's negative, so hit tests on a zero-scaled object find nothing.
    Matrix inverted() const;
    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::geom
