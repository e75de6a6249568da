#pragma once
// The target clear time of each stage in whole seconds: the stage progress copies it into every
// stage, and the battle's score keeping compares the elapsed seconds with it.
#include <cstdint>

#include "lattix/util/EnumValue.h"

namespace sproutfall::mission {

class StageNormCount {
public:
    // 0 for the tutorial and both endless stages, which have no target.
    int32_t getStageNormCount(const lattix::util::EnumValue& stage) const;
};

}  // namespace sproutfall::mission
