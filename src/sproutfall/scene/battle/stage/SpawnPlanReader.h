#pragma once
// Reads a spawn plan file (PLAN_FORMAT.md beside this file) and checks it against every rule the
// spawner relies on, naming the line of each broken rule. The game reads its embedded plans with
// it, and assetgen checks the plans with it when the game is built.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sproutfall/scene/battle/stage/SpawnPlan.h"

namespace sproutfall::scene::battle::stage {

class SpawnPlanReader {
public:
    struct Problem {
        int32_t line;  // 1 is the first line of the file
        std::string message;
    };

    // Reads the text of a plan. Every broken rule is added to problems; the plan is whole only
    // when none was added. With a shippedName the plan must also be the one the game reads under
    // that name: a name the game knows, of the kind (and boss series) that name stands for.
    static SpawnPlan read(std::string_view text, std::vector<Problem>& problems, std::string_view shippedName = {});
};

}  // namespace sproutfall::scene::battle::stage
