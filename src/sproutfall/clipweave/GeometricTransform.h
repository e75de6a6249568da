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

    explicit GeometricTransform(double a = 0, double b = 0, double c = 0, double d = 0, double tx = 0,
                                double ty = 0)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    static GeometricTransform identity() { return GeometricTransform(1, 0, 0, 1, 0, 0); }
    bool operator==(const GeometricTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace sproutfall::clipweave
