#pragma once
// A point as it stands in stored data (the touch points of recorded battle inputs).
#include "lattix/util/serial/SerialText.h"
#include "lattix/util/serial/StoredNames.h"
#include "platform/geom/Point.h"

namespace platform::geom {

class PointRecord : public lattix::util::serial::Record {
    LATTIX_RECORD(PointRecord)
public:
    static constexpr const char* kQualifiedName = lattix::util::serial::StoredNames::kPoint;
    PointRecord() = default;
    explicit PointRecord(const Point& p) : x(p.x), y(p.y) {}
    Point point() const { return {x, y}; }
    std::string toString() const override;

    double x = 0;
    double y = 0;
};

}  // namespace platform::geom
