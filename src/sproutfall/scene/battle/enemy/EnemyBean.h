#pragma once
// The bean, an armoured walker: its bomb is armour that never goes off. A rifle shot on it, a
// penetrating blast that touches it, or reaching the defence line splits the bean into three mini
// beans; the bean itself never counts as a kill.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/MiniBeanSetup.h"
#include "sproutfall/scene/battle/enemy/_EnemyBean/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyBean/AngleChange.h"
#include "sproutfall/scene/battle/enemy/_EnemyBean/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyBean/GetDown.h"
#include "sproutfall/scene/battle/enemy/_EnemyBean/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyBeanLogicClip/EnemyBeanLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBean : public Enemy {
public:
    // Radians: how far a heading may stray from straight down.
    static const double RANDOM_ANGLE_ROTATION;
    static constexpr int32_t MINI_BEAN_MAX_COUNT = 3;

    explicit EnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan);

    void startAiState() override;
    void resetDamage() override;
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override {}
    // At the defence line it splits, and its mini beans throw at once.
    void commandThrow() override;
    void commandNormal() override { changeAiState(); }
    void commandDead() override {}
    void commandDamage() override {}
    std::string commandChangeAnime(const std::string& section) override { return section; }
    // The armour: a rifle shot or a penetrating blast on it splits the bean, a plain blast only
    // knocks it back.
    void commandBombConfirmation() override;
    void commandAgger() override {}
    void calcGravity() override {}

    void changeAiState() { aiState->execute(*this); }
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    _EnemyBean::AiState* aiState = nullptr;
    // Made at the split; the battle makes the mini beans from it.
    std::shared_ptr<MiniBeanSetup> miniBeanSetup;
    std::shared_ptr<_EnemyBeanLogicClip::EnemyBeanLogicClip> enemyBeanLogicClip;

private:
    // The armour goes without a blast and the bean asks for its mini beans, which count on the
    // screen in its place.
    void split();

    AiStateSlots<_EnemyBean::AiState, _EnemyBean::Appearance, _EnemyBean::GetDown, _EnemyBean::AngleChange,
                 _EnemyBean::Move>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
