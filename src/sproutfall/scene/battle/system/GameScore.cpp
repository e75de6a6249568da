/*
 * Keeps the battle clock and turns the outcome, the captions and the enemy kinds into points.
 * update has to run up to the end of the battle, as calcStageClearScore compares playCount with
 * the stage's target time. Caption bonuses gather in bonusScore, apart from the stage score, and
 * getEndlessEnemyScore returns its points without storing them.
 */
#include "sproutfall/scene/battle/system/GameScore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sproutfall/mission/StageNormCount.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battle::system {

using effect::ComboEffectKind;
using enemy::EnemyClassKind;
using stageSelect::SelectStage;

LATTIX_GEAR_META_TABLE(GameScore, lattix::core::GearHolderImpl, M::absorb("battleScene", &GameScore::battleScene))

void GameScore::update() {
    if (playCountFrame >= COUNTER_STOP) return;
    ++playCountFrame;
    // Integer division: frame 29 is still second 0, frame 30 is second 1, and the last frame,
    // 29970, gives 999.
    playCount = playCountFrame / GAME_FPS;
}

int32_t GameScore::stagePosition(const lattix::util::EnumValue& stage) {
    const int index = SelectStage::indexOf(stage);
    // The range tests and subtractions need the stages of each group to be numbered in order
    // without gaps.
    if (index >= SelectStage::Stage1Scene && index <= SelectStage::Stage20Scene)
        return index - SelectStage::Stage1Scene;
    if (index >= SelectStage::ExStage1Scene && index <= SelectStage::ExStage5Scene)
        return 20 + index - SelectStage::ExStage1Scene;
    return 0;
}

void GameScore::calcStageClearScore(GameOverKind::Index kind) {
    normPlayCount = mission::StageNormCount().getStageNormCount(battleScene->selectStage);
    // With a target of 60, 57 seconds passes and 58 does not. A target of 0 cannot pass, as
    // playCount is not negative.
    if (playCount + 3 <= normPlayCount) playCountNorm = true;
    const int32_t position = stagePosition(battleScene->selectStage);
    // Stage 5 has position 4, so it scores 100 + 40 = 140; a clear within the target adds 20, and
    // playScore stays untouched.
    stageScore = 100 + 10 * position;
    if (kind == GameOverKind::GameClear) {
        if (playCountNorm) stageScore += 5 * position;
        return;
    }
    // Stages without a target (tutorial, endless) pay the whole score for any time played.
    double ratio;
    if (normPlayCount == 0)
        ratio = playCount > 0 ? 1 : 0;
    else
        ratio = std::min(1.0, playCount / (normPlayCount * 1.25));
    // Stage 5 lost after 50 seconds with a target of 80 gives 50 / 100, so half of 140 is paid:
    // 70.
    playScore = int32_t(std::floor(stageScore * ratio));
}

void GameScore::calcBonusScore(ComboEffectKind::Index captionKind) {
    switch (captionKind) {
        case ComboEffectKind::NiceKill: bonusScore += NICE_COMBO_BONUSE; return;
        case ComboEffectKind::GreatKill: bonusScore += GREAT_COMBO_BONUS; return;
        case ComboEffectKind::UltraKill: bonusScore += ULTRA_COMBO_BONUS; return;
        case ComboEffectKind::Countercharge: bonusScore += COUNTERCHARGE_BONUS; return;
        case ComboEffectKind::Once: bonusScore += ONCE_BONUS; return;
        case ComboEffectKind::Bonus: bonusScore += NASU_BONUS; return;
        default: throw std::runtime_error("ここにくるはずのないenum" + ComboEffectKind::of(captionKind).name());
    }
}

int32_t GameScore::getEndlessEnemyScore(EnemyClassKind::Index kind) const {
    switch (kind) {
        case EnemyClassKind::Tomato: return 1;
        case EnemyClassKind::Pumpkin: return 2;
        case EnemyClassKind::Pepper: return 3;
        case EnemyClassKind::Onion: return 3;
        case EnemyClassKind::MiniBean: return 1;
        case EnemyClassKind::Nasu: return 10;
        case EnemyClassKind::Bamboo: return 1;
        // A kind without points throws instead of scoring 0, so a new enemy in the endless stages
        // needs its own case.
        default: throw std::runtime_error("ここにくるはずのないenum" + EnemyClassKind::of(kind).name());
    }
}

}  // namespace sproutfall::scene::battle::system
