#pragma once
// A label of a spawn plan: the name of a wave or formation and the frame it stands on.
#include <cstdint>
#include <string>

namespace sproutfall::scene::battle::stage {

struct SpawnPlanLabel {
    std::string name;
    int32_t frame = 0;
};

}  // namespace sproutfall::scene::battle::stage
