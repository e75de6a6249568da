#pragma once
// The extent of a symbol around its registration point, as the export measured it. It travels
// with animations and images; building and playback do not read it.
#include "lattix/util/serial/SerialText.h"

namespace sproutfall::clipweave {

class Bounds : public lattix::util::serial::Record {
    LATTIX_RECORD(Bounds)
public:
    static constexpr const char* kQualifiedName = "clipweave.Bounds";

    double left = 0, top = 0, right = 0, bottom = 0;

    explicit Bounds(double left_ = 0, double top_ = 0, double right_ = 0, double bottom_ = 0)
        : left(left_), top(top_), right(right_), bottom(bottom_) {}
};

}  // namespace sproutfall::clipweave
