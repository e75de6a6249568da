#pragma once
// Read access to one marker transform of a timeline: the marker's position and its horizontal
// scale, from which battle logic takes hit circles. Owns nothing.
#include <cmath>

#include "sproutfall/clipweave/GeometricTransform.h"

namespace sproutfall::clipweave {

class Marker {
public:
    explicit Marker(const GeometricTransform& transform) : t_(&transform) {}

    double x() const { return t_->tx; }
    double y() const { return t_->ty; }
    // The length of the first column: never negative, unchanged by a rotation of the marker.
    double scaleX() const { return std::sqrt(t_->a * t_->a + t_->b * t_->b); }

private:
    const GeometricTransform* t_;
};

}  // namespace sproutfall::clipweave
