#pragma once
// A mini bean, one of the three a bean splits into: it fans out from the bean and hops towards
// the village in short bursts, ten frames on the move and eight standing; its bomb is an ordinary
// one, and at the defence line it throws it and leaves the field.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/MiniBeanSetup.h"
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/Wait.h"
#include "sproutfall/scene/battle/enemy/_EnemyMiniBeanLogicClip/EnemyMiniBeanLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyMiniBean : public Enemy {
public:
    // The hop's start (vertical speed and height), the pull per frame, and the landing speed
    // above which it bounces.
    static const double JUMP_SPEED;
    static const double NORMAL_GRAVITY;
    static const double GRAVITY_BOUND;
    static constexpr int32_t MOVE_TIME = 10;
    static constexpr int32_t WAIT_TIME = 8;

    // The mini bean of the split's place makeNumber (0, 1 or 2).
    EnemyMiniBean(std::shared_ptr<MiniBeanSetup> setup_, int32_t makeNumber_);

    void startAiState() override;
    void resetDamage() override;
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override { animusZ = 0; }
    void commandThrow() override { enemyMiniBeanThrow(); }
    void commandNormal() override { changeAiState(); }
    void commandDead() override { animusZ = 0; }
    void commandDamage() override { animusZ = 0; }
    std::string commandChangeAnime(const std::string& section) override { return section; }
    void commandBombConfirmation() override {}
    void commandAgger() override { animusZ = 0; }
    // The hop's fall, with one bounce on a hard landing.
    void calcGravity() override;

    // Throws its bomb from where it is carried and leaves the field at once.
    void enemyMiniBeanThrow();
    void hop();

    void changeAiState() { aiState->execute(*this); }
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    std::shared_ptr<MiniBeanSetup> setup;
    int32_t makeNumber;
    // The walking velocity, kept across waits and knock-backs.
    platform::geom::Point storingAnimusPoint;
    _EnemyMiniBean::AiState* aiState = nullptr;
    std::shared_ptr<_EnemyMiniBeanLogicClip::EnemyMiniBeanLogicClip> enemyMiniBeanLogicClip;

private:
    AiStateSlots<_EnemyMiniBean::AiState, _EnemyMiniBean::Appearance, _EnemyMiniBean::Move, _EnemyMiniBean::Wait>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
