/*
 * Sets the eggplant's start, exit and direction from its facing, then turns it Normal and readies
 * its bomb in the first update.
 */
#include "sproutfall/scene/battle/enemy/_EnemyNasu/Appearance.h"

#include <numbers>

#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyNasu.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

Appearance::Appearance(EnemyNasu& owner) {
    owner.state = EnemyStateKind::Appearance;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Appearance, false);
    // Start and exit both lie this far outside the field. With hitR 10 and a width of 400, one is
    // at -40 and the other at 440.
    const double out = 4 * owner.hitR;
    const double width = util::BattleConstant::STAGE_W;
    if (owner.displayReverse == 1) {
        owner.point.x = -out;
        owner.removePointX = width + out;
        owner.walkAngleRadian = 0;
    } else {
        owner.point.x = width + out;
        owner.removePointX = -out;
        // Half a turn points towards falling x, so Move ends this run once x is down to
        // removePointX; the other branch runs towards rising x.
        owner.walkAngleRadian = std::numbers::pi;
    }
}

void Appearance::execute(EnemyNasu& owner) {
    owner.state = EnemyStateKind::Normal;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.possessionBomb->changeFlagReady();
    owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
