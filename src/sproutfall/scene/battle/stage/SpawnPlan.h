#pragma once
// A spawn plan: a timeline of frames numbered from 1, its labels in frame order and the ordered
// entries of each frame. Read from the plan files by SpawnPlanReader.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sproutfall/scene/battle/stage/SpawnPlanEntry.h"
#include "sproutfall/scene/battle/stage/SpawnPlanKind.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLabel.h"

namespace sproutfall::scene::battle::stage {

class SpawnPlan {
public:
    // The entries of one frame that holds any.
    struct Frame {
        int32_t frame = 0;
        std::vector<SpawnPlanEntry> entries;
    };

    // The entries of a frame in order; none on a frame without entries or beyond the plan.
    std::span<const SpawnPlanEntry> entriesAt(int32_t frame) const;
    // The position of the label of that name among the labels, or -1.
    int32_t labelIndex(std::string_view labelName) const;

    SpawnPlanKind::Index kind = SpawnPlanKind::Normal;
    // The last frame of the timeline.
    int32_t totalFrames = 0;
    std::vector<SpawnPlanLabel> labels;
    // Only the frames that hold entries, in increasing frame order.
    std::vector<Frame> frames;
};

}  // namespace sproutfall::scene::battle::stage
