/*
 * Gives one user its own play position over a timeline that many can share. The constructor hands
 * the sections to the playhead and keeps the marker map, and a marker read then takes the
 * playhead's current frame as index into a layer's list.
 */
#include "sproutfall/clipweave/LogicClip.h"

#include <stdexcept>

namespace sproutfall::clipweave {

namespace {

const std::shared_ptr<const Timeline>& required(const std::shared_ptr<const Timeline>& t) {
    if (!t) throw std::runtime_error("a logic clip needs a timeline");
    return t;
}

// Points at the sections but shares ownership of the whole timeline, so the list cannot outlive
// its owner.
std::shared_ptr<const util::SectionList> sectionsOf(const std::shared_ptr<const Timeline>& t) {
    return std::shared_ptr<const util::SectionList>(required(t), &t->sections);
}

}  // namespace

// The playhead is declared before the markers and so is initialised first; its null check
// therefore runs before timeline is dereferenced for the markers.
LogicClip::LogicClip(std::shared_ptr<const Timeline> timeline)
    : playhead(sectionsOf(timeline)), markers(timeline, &timeline->markers) {}

const GeometricTransform& LogicClip::getCurrentMarker(const std::string& layer) const {
    return getCurrentMarker(markerLayer(layer), layer);
}

const LogicClip::MarkerFrames& LogicClip::markerLayer(const std::string& layer) const {
    auto it = markers->find(layer);
    if (it == markers->end()) throw std::runtime_error("存在しないレイヤー");
    return it->second;
}

// Frame 1 reads entry 0, so a layer of 3 entries serves frames 1 to 3 and fails at 4. The test for
// frame < 1 must precede the cast, which would turn a negative frame into a huge index.
const GeometricTransform& LogicClip::getCurrentMarker(const MarkerFrames& list, const std::string& layer) const {
    int32_t frame = playhead.currentFrame;
    if (frame < 1 || size_t(frame) > list.size() || !list[size_t(frame) - 1])
        throw std::runtime_error("marker layer " + layer + " has no transform for frame " + std::to_string(frame) +
                                 " (it covers " + std::to_string(list.size()) + " frames)");
    return *list[size_t(frame) - 1];
}

}  // namespace sproutfall::clipweave
