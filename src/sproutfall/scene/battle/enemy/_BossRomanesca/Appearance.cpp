/*
 * Places the boss at mid-stage at its appearance height and starts the fall, then asks on each
 * update whether it has landed and moves to GetDown.
 */
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Appearance.h"

#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

Appearance::Appearance(BossRomanesca& owner) {
    owner.point = {util::BattleConstant::STAGE_W / 2, owner.appearanceY};
    fall.start(owner);
}

void Appearance::execute(BossRomanesca& owner) {
    if (fall.landed(owner)) owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
