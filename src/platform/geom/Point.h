#pragma once
// A point or a vector of the 2D plane.
namespace platform::geom {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace platform::geom
