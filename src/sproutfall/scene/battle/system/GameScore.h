#pragma once
// The battle clock in frames and whole seconds, the stage score worked out once when the battle
// ends, the sum of the caption bonuses, and the points of each enemy kind in the endless stages.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/effect/ComboEffectKind.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::system {

class GameScore : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(GameScore)
public:
    static constexpr int32_t GAME_FPS = 30;
    // The clock stops at 999 seconds.
    static constexpr int32_t COUNTER_STOP = 29970;
    static constexpr int32_t NICE_COMBO_BONUSE = 10;
    static constexpr int32_t GREAT_COMBO_BONUS = 25;
    static constexpr int32_t ULTRA_COMBO_BONUS = 50;
    static constexpr int32_t COUNTERCHARGE_BONUS = 8;
    static constexpr int32_t ONCE_BONUS = 3;
    static constexpr int32_t NASU_BONUS = 50;

    // One tick of the clock.
    virtual void update();
    // Fixes the stage score for the outcome; asked once, at the first end request.
    virtual void calcStageClearScore(GameOverKind::Index kind);
    // Adds the bonus of a caption; digits and the combo word carry none and are refused.
    virtual void calcBonusScore(effect::ComboEffectKind::Index captionKind);
    // The points of a kill in the endless stages.
    int32_t getEndlessEnemyScore(enemy::EnemyClassKind::Index kind) const;
    // Where the stage stands in the score table: 0 to 19 for the stages 1 to 20, 20 to 24 for
    // the extra stages, 0 for the rest.
    static int32_t stagePosition(const lattix::util::EnumValue& stage);

    int32_t playCountFrame = 0;
    // Whole seconds of playCountFrame.
    int32_t playCount = 0;
    // The stage's target time in seconds, taken when the battle ends.
    int32_t normPlayCount = 0;
    // The battle ended at least 3 seconds inside the target time.
    bool playCountNorm = false;
    int32_t stageScore = 0;
    // The share of the stage score a defeat earns.
    int32_t playScore = 0;
    int32_t bonusScore = 0;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::system
