#pragma once
// A rectangle as it stands in stored data (the contents area of a recorded input).
#include "lattix/util/serial/SerialText.h"
#include "lattix/util/serial/StoredNames.h"
#include "platform/geom/Rectangle.h"

namespace platform::geom {

class RectangleRecord : public lattix::util::serial::Record {
    LATTIX_RECORD(RectangleRecord)
public:
    static constexpr const char* kQualifiedName = lattix::util::serial::StoredNames::kRectangle;
    RectangleRecord() = default;
    explicit RectangleRecord(const Rectangle& r) : x(r.x), y(r.y), width(r.width), height(r.height) {}
    Rectangle rectangle() const { return {x, y, width, height}; }
    std::string toString() const override;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace platform::geom
