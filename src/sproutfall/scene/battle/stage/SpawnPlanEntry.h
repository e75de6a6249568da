#pragma once
// One entry on a frame of a spawn plan: a spawn word or a marker at a point of the stage (y down,
// origin at the top-left corner), with its spawn box's scale (1 is 100 units) and its rotation in
// degrees.
#include <string>

#include "sproutfall/scene/battle/stage/SpawnWord.h"

namespace sproutfall::scene::battle::stage {

struct SpawnPlanEntry {
    std::string word;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    // What the word stands for in the plan's kind; the reader admits no entry without one.
    const SpawnWord* meaning = nullptr;
};

}  // namespace sproutfall::scene::battle::stage
