#pragma once
// The bonus eggplant: it enters beside the field, runs straight across it sideways, ignoring the
// walls and the defence line, and vanishes beyond the far edge. Shooting its bomb kills it and
// pays the Bonus.
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/_EnemyNasu/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyNasu/AngleChange.h"
#include "sproutfall/scene/battle/enemy/_EnemyNasu/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyNasu/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyNasuLogicClip/EnemyNasuLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyNasu : public Enemy {
public:
    explicit EnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan);

    void startAiState() override;
    void resetDamage() override;
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override {}
    void commandThrow() override {}
    void commandNormal() override { changeAiState(); }
    // The Bonus caption at its body and its points.
    void commandDead() override;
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

    // The x at which it leaves: four body radii beyond the far edge.
    double removePointX = 0;
    _EnemyNasu::AiState* aiState = nullptr;
    std::shared_ptr<_EnemyNasuLogicClip::EnemyNasuLogicClip> enemyNasuLogicClip;

private:
    AiStateSlots<_EnemyNasu::AiState, _EnemyNasu::Appearance, _EnemyNasu::AngleChange, _EnemyNasu::Move> aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
