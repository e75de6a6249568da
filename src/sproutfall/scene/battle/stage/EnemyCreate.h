#pragma once
// The stage spawner: reads the stage's spawn plan frame by frame and hands out the enemies to
// create. Not built yet: it only switches the stage modes at its start and hands out nothing.
#include <memory>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/util/EnumValue.h"
#include "sproutfall/scene/battle/stage/BossRomanescaSelectFormation.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"
#include "sproutfall/scene/battle/stage/StageStateKind.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}
namespace sproutfall::scene::battle::enemy {
class Boss;
}

namespace sproutfall::scene::battle::stage {

class EnemyCreate : public lattix::core::GearHolderImpl {
public:
    using PlanList = std::vector<std::shared_ptr<EnemyPlan>>;

    explicit EnemyCreate(const lattix::util::EnumValue& selectStage);

    virtual void run();
    // Moves the plan on by one frame with the number of enemies on the field.
    virtual void progressCreateCount(int32_t screenEnemy) { (void)screenEnemy; }
    // The plans of the current frame, in entry order; none when the frame places nothing.
    virtual const PlanList* nowCountEnemy() { return nullptr; }
    // Asked once per boss each frame: true when the running formation is finished.
    virtual bool thisFormationFlag() { return false; }
    virtual void getChangeFormation(const std::shared_ptr<enemy::Boss>& boss) { (void)boss; }
    virtual void bossRomanescaEnemyCreate(BossRomanescaSelectFormation::Index formation) { (void)formation; }

    lattix::util::EnumValue selectStage;
    StageStateKind::Index stageStateKind = StageStateKind::Normal;
    bool labelStartFlag = false;
    bool bossLabelStartFlag = false;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::stage
