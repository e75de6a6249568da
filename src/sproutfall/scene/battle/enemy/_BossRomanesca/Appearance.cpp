#include "sproutfall/scene/battle/enemy/_BossRomanesca/Appearance.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

Appearance::Appearance(BossRomanesca& owner) : acceleration(1.06) {
    owner.point = {util::BattleConstant::STAGE_W / 2, owner.appearanceY};
    owner.state = BossStateKind::Appearance;
    owner.changeAnime(BossAnimeKind::Appearance, false);
    owner.animusZ = 5;
    owner.z = -550;
}

void Appearance::execute(BossRomanesca& owner) {
    owner.animusZ *= acceleration;
    owner.z += owner.animusZ;
    if (owner.z < 0) return;
    if (owner.cutinType) owner.battleScene->enemyCutinAnime(owner.kind);
    owner.z = 0;
    owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
