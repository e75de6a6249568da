/*
 * Lists x and y as the stored fields of a point record and writes both as text.
 */
#include "platform/geom/PointRecord.h"

namespace platform::geom {

LATTIX_RECORD_TABLE(PointRecord, lattix::util::serial::Record, F::field("x", &PointRecord::x),
                    F::field("y", &PointRecord::y))

std::string PointRecord::toString() const {
    return "(x=" + lattix::util::realToText(x) + ", y=" + lattix::util::realToText(y) + ")";
}

}  // namespace platform::geom
