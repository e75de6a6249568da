#include "sproutfall/scene/battle/enemy/_BossRomanesca/Walk.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/util/MathS.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

namespace {
// Steps of a walk, the last of which stands still.
constexpr int32_t kWalkSteps = 25;
}  // namespace

Walk::Walk(BossRomanesca& owner) {
    owner.waitCount = 32;
    stopCount = owner.waitCount - kWalkSteps;
    // From straight down, a quarter turn either way: anywhere from right through down to left.
    owner.basicAngle = util::MathS::RIGHT_ANGLE_RADIAN;
    owner.basicAngle = owner.calcWalkAngleRadian(BossRomanesca::RANDOM_ANGLE_ROTATION);
    owner.calcWalkAnglePoint(owner.basicAngle);
    owner.calcAnimusPoint();
    owner.changeAnime(BossAnimeKind::Walk, false);
}

void Walk::execute(BossRomanesca& owner) {
    --owner.waitCount;
    if (owner.point.y >= BossRomanesca::MAX_ACCESS_Y) owner.point.y = BossRomanesca::MAX_ACCESS_Y;
    if (owner.waitCount > stopCount) return;
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::ShootHitHarpoon));
    owner.changeAnime(BossAnimeKind::Wait, false);
    owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
