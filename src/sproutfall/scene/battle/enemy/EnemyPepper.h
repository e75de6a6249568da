#pragma once
// The pepper, the guarded hopper that a hit sends sliding far and holds long; it may carry the
// last enemy's bomb.
#include <memory>

#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"
#include "sproutfall/scene/battle/enemy/_EnemyPepperLogicClip/EnemyPepperLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPepper : public EnemyGuardHopper {
public:
    explicit EnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan);

    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;

    std::shared_ptr<_EnemyPepperLogicClip::EnemyPepperLogicClip> enemyPepperLogicClip;
};

}  // namespace sproutfall::scene::battle::enemy
