#pragma once
// A 2D affine transform in the display engine's convention: (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty). Stored in the timelines (marker layers) and structures.
#include "lattix/util/serial/SerialText.h"

namespace sproutfall::clipweave {

class GeometricTransform : public lattix::util::serial::Record {
    LATTIX_RECORD(GeometricTransform)
public:
    static constexpr const char* kQualifiedName = "clipweave.GeometricTransform";

    double a = 0, b = 0, c = 0, d = 0, tx = 0, ty = 0;

    explicit GeometricTransform(double a_ = 0, double b_ = 0, double c_ = 0, double d_ = 0, double tx_ = 0,
                                double ty_ = 0)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    static GeometricTransform identity() { return GeometricTransform(1, 0, 0, 1, 0, 0); }
    bool operator==(const GeometricTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace sproutfall::clipweave
