#pragma once
// The tiled, moving background of the menu screens.
#include <optional>

#include "lattix/util/Object.h"
#include "platform/geom/Rectangle.h"

namespace sproutfall::ui {

class BackgroundAnimation : public lattix::util::Object {
public:
    // The visible contents area, decided once the screen is known; the tiles cover it.
    void presetArea(const platform::geom::Rectangle& area) { area_ = area; }
    const std::optional<platform::geom::Rectangle>& area() const { return area_; }

private:
    std::optional<platform::geom::Rectangle> area_;
};

}  // namespace sproutfall::ui
