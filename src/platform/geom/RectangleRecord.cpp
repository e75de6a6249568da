/*
 * Lists the four stored fields of a rectangle record and writes them as text.
 */
#include "platform/geom/RectangleRecord.h"

namespace platform::geom {

LATTIX_RECORD_TABLE(RectangleRecord, lattix::util::serial::Record, F::field("x", &RectangleRecord::x),
                    F::field("y", &RectangleRecord::y), F::field("width", &RectangleRecord::width),
                    F::field("height", &RectangleRecord::height))

std::string RectangleRecord::toString() const {
    using lattix::util::realToText;
    // The text shortens width and height to w and h; the field table keeps the full names.
    return "(x=" + realToText(x) + ", y=" + realToText(y) + ", w=" + realToText(width) + ", h=" + realToText(height) +
           ")";
}

}  // namespace platform::geom
