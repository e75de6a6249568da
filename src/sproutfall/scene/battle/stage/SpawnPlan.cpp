/*
 * Looks up a frame's entries by binary search and a label's position by a scan from the front.
 */
#include "sproutfall/scene/battle/stage/SpawnPlan.h"

#include <algorithm>

namespace sproutfall::scene::battle::stage {

// The span points into the plan's own vector, so it holds only while the plan lives unchanged.
std::span<const SpawnPlanEntry> SpawnPlan::entriesAt(int32_t frame) const {
    auto it = std::lower_bound(frames.begin(), frames.end(), frame,
                               [](const Frame& held, int32_t wanted) { return held.frame < wanted; });
    if (it == frames.end() || it->frame != frame) return {};
    return it->entries;
}

int32_t SpawnPlan::labelIndex(std::string_view labelName) const {
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].name == labelName) return int32_t(i);
    return -1;
}

}  // namespace sproutfall::scene::battle::stage
