#pragma once
// The tomato, the basic walker: it falls in from above, pops up and readies its bomb, then turns,
// walks with a speed ramp and waits, over and over, drifting towards the village; at the defence
// line it holds its pose and throws its bomb. It keeps all of its knock-back, leaves one flying
// part and no corpse.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/AngleChange.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/GetDown.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/Wait.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomatoLogicClip/EnemyTomatoLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyTomato : public Enemy {
public:
    // Radians: how far a turn may stray from the base direction.
    static const double RANDOM_ANGLE_ROTATION;
    // The walk's speed ramp, per update.
    static const double SLOW_DOWN;
    // The spread of a walk's and of a wait's length, in updates.
    static constexpr int32_t RANDOM_MOVE_COUNT = 30;
    static constexpr int32_t RANDOM_WAIT_COUNT = 5;

    explicit EnemyTomato(const std::shared_ptr<stage::EnemyPlan>& plan);

    void startAiState() override;
    void resetDamage() override;
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override {}
    void commandThrow() override;
    void commandNormal() override { changeAiState(); }
    void commandDead() override {}
    void commandDamage() override {}
    std::string commandChangeAnime(const std::string& section) override { return section; }
    void commandBombConfirmation() override {}
    void commandAgger() override {}
    void calcGravity() override {}

    // The current state's step.
    void changeAiState() { aiState->execute(*this); }
    // Enters the state: its entry actions run now, its first step comes with the next update.
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    // The middle length of a walk and the shortest wait, in updates.
    int32_t countMove = 0;
    int32_t countWait = 0;
    _EnemyTomato::AiState* aiState = nullptr;
    std::shared_ptr<_EnemyTomatoLogicClip::EnemyTomatoLogicClip> enemyTomatoLogicClip;

private:
    AiStateSlots<_EnemyTomato::AiState, _EnemyTomato::Appearance, _EnemyTomato::GetDown, _EnemyTomato::AngleChange,
                 _EnemyTomato::Move, _EnemyTomato::Wait>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
