/*
 * Fires a timed series of shots. The constructor picks one of two schedules by stage, sets
 * owner.waitCount and takes the aim; execute lowers the count once per update, fires when it
 * equals the next scheduled entry, and hands over to Wait at zero. Entries have to descend, since
 * nextShot only moves forward.
 */
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Attack.h"

#include <cmath>
#include <numbers>

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

namespace {
constexpr double kDegree = std::numbers::pi / 180;

// Stage 20: five shots on the aim, 15 updates apart, over 118 updates.
constexpr int32_t kLineWait = 118;
// Compared with the count after its decrement: from 118, the shot at 88 goes on the 30th update
// and the one at 28 on the 90th.
constexpr int32_t kLineCounts[] = {88, 73, 58, 43, 28};
constexpr double kLineTurns[] = {0, 0, 0, 0, 0};
// Every other stage: two shots in two updates, ten degrees either side of the aim, over 59.
constexpr int32_t kFanWait = 59;
constexpr int32_t kFanCounts[] = {29, 28};
// Turns add up in attackAngle: +10 and then -20 leave the second shot at -10 from the aim.
constexpr double kFanTurns[] = {10 * kDegree, -20 * kDegree};
}  // namespace

Attack::Attack(BossRomanesca& owner) {
    const bool line = stageSelect::SelectStage::indexOf(owner.selectStage) == stageSelect::SelectStage::Stage20Scene;
    owner.waitCount = line ? kLineWait : kFanWait;
    shotCounts = line ? kLineCounts : kFanCounts;
    shotTurns = line ? kLineTurns : kFanTurns;
    shotTotal = line ? int32_t(std::size(kLineCounts)) : int32_t(std::size(kFanCounts));
    owner.changeAnime(BossAnimeKind::Ready, false);
    // Towards the player from where its shots start.
    const auto& player = util::BattleConstant::PLAYER_POINT;
    owner.attackAngle = std::atan2(player.y - owner.point.y + owner.createInstansPoint.y,
                                   player.x - owner.point.x + owner.createInstansPoint.x);
}

void Attack::execute(BossRomanesca& owner) {
    if (--owner.waitCount == 0) {
        owner.setAiState<Wait>();
        return;
    }
    // The bound is tested first, so shotCounts is not read past its end after the last shot.
    if (nextShot >= shotTotal || owner.waitCount != shotCounts[nextShot]) return;
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::ShootFireball));
    owner.attackAngle += shotTurns[nextShot];
    owner.createInstans = BossCreateInstance::BossShotLine;
    owner.changeAnime(BossAnimeKind::Action, true);
    ++nextShot;
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
