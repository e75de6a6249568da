#pragma once
// A 2D affine transform, (x, y) -> (a·x + c·y + tx, b·x + d·y + ty), as the display engine and the
// stored animation data use it. The poses of the painters are built from these.
#include <cmath>

namespace assetgen {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine scale(double s) { return scale(s, s); }
    static Affine rotate(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // This transform applied after `inner`: (this ∘ inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

// Translation, then rotation, then scale about the origin: where a part stands, how it is
// turned and how big it is.
inline Affine place(double x, double y, double rotation = 0, double sx = 1, double sy = 1) {
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(sx, sy);
}

}  // namespace assetgen
