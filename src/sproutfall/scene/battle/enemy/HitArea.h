#pragma once
// One hit circle, made for each test of an attack against a target: its centre and its radius.
#include "platform/geom/Point.h"

namespace sproutfall::scene::battle::enemy {

struct HitArea {
    HitArea(const platform::geom::Point& point_, double r_) : point(point_), r(r_) {}

    platform::geom::Point point;
    double r;
};

}  // namespace sproutfall::scene::battle::enemy
