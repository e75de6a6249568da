#include "sproutfall/scene/battle/system/TimeCount.h"

#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/system/GameScore.h"

namespace sproutfall::scene::battle::system {

TimeCount::TimeCount() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand; the view is let go too, as it holds this object.
    gear.releaseTask([this] {
        battleScene = nullptr;
        viewOrder = nullptr;
    });
}

void TimeCount::run() {
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    fpsCount = -1;
}

void TimeCount::update() {
    if (mission::SelectStageUtil::isEndless(battleScene->selectStage)) {
        viewOrder->callDisplayUpdate(battleScene->endlessStageNowHunt);
        return;
    }
    nowTime = battleScene->gameScore->playCount;
    if (nowTime == fpsCount) return;
    viewOrder->callDisplayUpdate(nowTime);
    fpsCount = nowTime;
}

}  // namespace sproutfall::scene::battle::system
