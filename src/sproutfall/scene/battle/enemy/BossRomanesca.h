#pragma once
// The Romanesca boss of the boss stages. Not built yet: the bare boss base.
#include "lattix/util/EnumValue.h"
#include "sproutfall/scene/battle/enemy/Boss.h"

namespace sproutfall::scene::battle::enemy {

class BossRomanesca : public Boss {
public:
    explicit BossRomanesca(const lattix::util::EnumValue& selectStage_) : selectStage(selectStage_) {}

    lattix::util::EnumValue selectStage;
};

}  // namespace sproutfall::scene::battle::enemy
