#pragma once
// The timeline of one animated symbol: its sections in timeline order, and the per-frame
// transforms of its marker layers (entry i of a layer is its transform in frame i + 1).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sproutfall/clipweave/GeometricTransform.h"
#include "sproutfall/clipweave/Section.h"

namespace sproutfall::clipweave {

class Timeline : public lattix::util::serial::Record {
    LATTIX_RECORD(Timeline)
public:
    static constexpr const char* kQualifiedName = "clipweave.Timeline";

    using MarkerMap = std::map<std::string, std::vector<std::shared_ptr<GeometricTransform>>>;

    std::vector<std::shared_ptr<Section>> sections;
    MarkerMap markers;

    explicit Timeline(std::vector<std::shared_ptr<Section>> sections_ = {}, MarkerMap markers_ = {})
        : sections(std::move(sections_)), markers(std::move(markers_)) {}
};

// The timeline map of an asset set: atlas key to timeline.
using TimelineMap = std::map<std::string, std::shared_ptr<Timeline>>;

}  // namespace sproutfall::clipweave
