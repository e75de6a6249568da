#pragma once
// Which formation plan the boss follows: one per boss stage, the third for every other stage.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::stage {

struct BossRomanescaSelectFormation {
    LATTIX_ENUM(Formation1Scene, Formation2Scene, Formation3Scene);
};

}  // namespace sproutfall::scene::battle::stage
