#pragma once
// The pumpkin, the heavy walker: it falls onto the field and walks one straight line towards the
// village at a steady speed; a hit barely moves it and shows no damage pose.
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AngleChange.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/GetDown.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkinLogicClip/EnemyPumpkinLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPumpkin : public Enemy {
public:
    // Radians: how far a heading may stray from straight down.
    static const double RANDOM_ANGLE_ROTATION;

    explicit EnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan);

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

    void changeAiState() { aiState->execute(*this); }
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    _EnemyPumpkin::AiState* aiState = nullptr;
    std::shared_ptr<_EnemyPumpkinLogicClip::EnemyPumpkinLogicClip> enemyPumpkinLogicClip;

private:
    AiStateSlots<_EnemyPumpkin::AiState, _EnemyPumpkin::Appearance, _EnemyPumpkin::GetDown, _EnemyPumpkin::AngleChange,
                 _EnemyPumpkin::Move>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
