#include "sproutfall/scene/battle/stage/EnemyCreate.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"

namespace sproutfall::scene::battle::stage {

EnemyCreate::EnemyCreate(const lattix::util::EnumValue& selectStage_) : selectStage(selectStage_) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] { battleScene = nullptr; });
}

void EnemyCreate::run() {
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    if (mission::SelectStageUtil::isEndless(selectStage)) battleScene->endlessModeChange();
    if (mission::SelectStageUtil::isExStage(selectStage)) battleScene->exModeChange();
}

}  // namespace sproutfall::scene::battle::stage
