#pragma once
// The bubbling event "touch": sent to the touched object, then to each of its parents up to the
// stage, with the touches of this moment.
#include <optional>
#include <vector>

#include "platform/gpu/Touch.h"
#include "platform/runtime/Event.h"

namespace platform::gpu {

struct TouchEvent : runtime::Event {
    static constexpr const char* TOUCH = "touch";
    explicit TouchEvent(std::vector<Touch> t) : runtime::Event(TOUCH, true), touches(std::move(t)) {}

    std::vector<Touch> touches;

    // The first touch on the object (or inside it), of the phase when one is given; null when none.
    const Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<const Touch*> getTouches(const DisplayObject& object,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
};

}  // namespace platform::gpu
