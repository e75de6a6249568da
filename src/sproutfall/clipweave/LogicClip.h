#pragma once
// The logic-side copy of one timeline: a playhead of its own and the timeline's marker layers,
// from which battle logic reads hit markers at the current frame.
#include <memory>
#include <string>

#include "sproutfall/clipweave/Playhead.h"
#include "sproutfall/clipweave/Timeline.h"

namespace sproutfall::clipweave {

class LogicClip {
public:
    // A fresh playhead over the timeline's sections; the sections and markers stay shared.
    explicit LogicClip(std::shared_ptr<const Timeline> timeline);

    // The marker layer's transform at the current frame. A layer that the timeline lacks fails
    // with "存在しないレイヤー"; a frame the layer has no transform for fails too, naming both.
    const GeometricTransform& getCurrentMarker(const std::string& layer) const;

    Playhead playhead;
    // Shared with every clip of the same key; nobody changes it.
    std::shared_ptr<const Timeline::MarkerMap> markers;
};

}  // namespace sproutfall::clipweave
