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

    explicit Bounds(double left = 0, double top = 0, double right = 0, double bottom = 0)
        : left(left), top(top), right(right), bottom(bottom) {}
};

}  // namespace sproutfall::clipweave
