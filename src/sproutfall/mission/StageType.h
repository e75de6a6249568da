#pragma once
// The kind of a stage in the stage progress; stored by value name.
#include "lattix/util/EnumType.h"

namespace sproutfall::mission {

struct StageType {
    LATTIX_ENUM(NormalStage, ExStage, Tutorial, Endless, Endless2);
    // The kind that a stage's place in the stage list gives it.
    static lattix::util::EnumValue forStage(const lattix::util::EnumValue& stage);
};

}  // namespace sproutfall::mission
