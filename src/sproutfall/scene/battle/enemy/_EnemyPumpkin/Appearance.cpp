#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/Appearance.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

Appearance::Appearance(EnemyPumpkin& owner) : acceleration(1.06) {
    owner.state = EnemyStateKind::Appearance;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Appearance, false);
    owner.animusZ = 5;
    owner.z = -550;
    owner.calcWalkAnglePoint(owner.basicAngle);
}

void Appearance::execute(EnemyPumpkin& owner) {
    owner.animusZ *= acceleration;
    owner.z += owner.animusZ;
    if (owner.z < 0) return;
    if (owner.cutinType) owner.battleScene->enemyCutinAnime(owner.kind);
    owner.z = 0;
    owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
