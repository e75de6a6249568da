#pragma once
// The onion, which attacks from afar: it drops onto the field and stands, waiting 45 updates and
// attacking 45 in turn, and on the 20th update of each attack it lobs an arcing shot at the
// village. On a manual course it walks a stretch of 60 updates before each attack instead.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyOnionAnimeKind.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/AngleChange.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/Attack.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/GetDown.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/Wait.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnionLogicClip/EnemyOnionLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyOnion : public Enemy {
public:
    // Updates of a walk, of a wait, and of an attack up to its shot and in all.
    static constexpr int32_t MOVE_TIME = 60;
    static constexpr int32_t WAIT_TIME = 45;
    static constexpr int32_t ATTACK_TIME = 20;
    static constexpr int32_t ATTACK_LENGTH = 45;
    // The walk's speed ramp, per update.
    static const double SLOW_DOWN;

    explicit EnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan);

    void startAiState() override;
    void resetDamage() override;
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override {}
    void commandThrow() override;
    void commandNormal() override { changeAiState(); }
    void commandDead() override {}
    void commandDamage() override {}
    // A wait is shown in the pose of the moment: plain, winding up or attacking.
    std::string commandChangeAnime(const std::string& section) override;
    void commandBombConfirmation() override {}
    void commandAgger() override {}
    void calcGravity() override {}

    void changeAiState() { aiState->execute(*this); }
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    _EnemyOnion::AiState* aiState = nullptr;
    EnemyOnionAnimeKind::Index enemyOnionAnimeKind = EnemyOnionAnimeKind::Wait;
    std::shared_ptr<_EnemyOnionLogicClip::EnemyOnionLogicClip> enemyOnionLogicClip;

private:
    AiStateSlots<_EnemyOnion::AiState, _EnemyOnion::Appearance, _EnemyOnion::GetDown, _EnemyOnion::AngleChange,
                 _EnemyOnion::Move, _EnemyOnion::Attack, _EnemyOnion::Wait>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
