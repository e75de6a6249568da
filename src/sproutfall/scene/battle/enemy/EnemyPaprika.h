#pragma once
// The paprika, the small guarded hopper with the big blast: a hit carries it little and holds it
// briefly. Its deaths are not counted, and it has no cut-in.
#include <memory>

#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"
#include "sproutfall/scene/battle/enemy/_EnemyPaprikaLogicClip/EnemyPaprikaLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPaprika : public EnemyGuardHopper {
public:
    explicit EnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan);

    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;

    std::shared_ptr<_EnemyPaprikaLogicClip::EnemyPaprikaLogicClip> enemyPaprikaLogicClip;
};

}  // namespace sproutfall::scene::battle::enemy
