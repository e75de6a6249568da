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
    // A marker layer's transforms frame by frame, found once, so that a walker that reads its
    // markers every frame does not look them up by name every frame; they last as long as the
    // clip. A layer the timeline lacks fails as above.
    using MarkerFrames = std::vector<std::shared_ptr<GeometricTransform>>;
    const MarkerFrames& markerLayer(const std::string& layer) const;
    // The transform of a layer found so, at the current frame; the name is for the failure.
    const GeometricTransform& getCurrentMarker(const MarkerFrames& frames, const std::string& layer) const;

    Playhead playhead;
    // Shared with every clip of the same key; nobody changes it.
    std::shared_ptr<const Timeline::MarkerMap> markers;
};

}  // namespace sproutfall::clipweave
