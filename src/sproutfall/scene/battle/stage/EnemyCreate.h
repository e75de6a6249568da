#pragma once
// The stage spawner: reads the stage's spawn plan frame by frame and hands out the enemies to
// create, moves the stage from wave to wave until it is cleared, runs the endless stages as random
// waves with a spawn pause every fifth wave change, and once the boss has landed reads the boss's
// formation plan instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/util/EnumValue.h"
#include "sproutfall/scene/battle/stage/BossRomanescaSelectFormation.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"
#include "sproutfall/scene/battle/stage/FormationStateKind.h"
#include "sproutfall/scene/battle/stage/SpawnPlan.h"
#include "sproutfall/scene/battle/stage/StageStateKind.h"

namespace platform::random {
class MersenneTwister;
}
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

    // Wave changes of an endless stage between two spawn pauses.
    static constexpr int32_t SAVE_GROUND_MAX_WAVE = 5;

    explicit EnemyCreate(const lattix::util::EnumValue& selectStage);

    // Takes the stage's plan and sets the endless and ex modes of the battle.
    virtual void run();
    // Moves the plan being read on by one frame, or jumps, with the number of walking enemies on
    // the field.
    virtual void progressCreateCount(int32_t screenEnemy);
    // The plans of the current frame, in entry order (empty when the frame held only markers or
    // dropped eggplants); null when the frame holds no entries or the victory blast has begun.
    virtual const PlanList* nowCountEnemy();
    // Asked once per boss each frame: true when the running formation is finished.
    virtual bool thisFormationFlag();
    // The boss has picked its next formation: the Romanesca's formation plan jumps to it.
    virtual void getChangeFormation(const std::shared_ptr<enemy::Boss>& boss);
    // The boss has just been made: takes the formation plan it follows.
    virtual void bossRomanescaEnemyCreate(BossRomanescaSelectFormation::Index formation);
    // The formation plan jumps to the label of a formation given by its index among the boss's
    // formations (0 is none, 1 to 6 the first series, 7 to 12 the second, 13 to 18 the third).
    void changeFormation(int32_t bossFormation);
    // "boss0101" .. "boss0306" for the formations 1 to 18; empty for 0.
    static std::string formationLabel(int32_t bossFormation);

    lattix::util::EnumValue selectStage;
    std::shared_ptr<const SpawnPlan> stageMc;
    std::vector<SpawnPlanLabel> enemyCreateLabels;
    int32_t enemyCreateWave = 0;
    int32_t enemyCreateFrame = 0;
    StageStateKind::Index stageStateKind = StageStateKind::Normal;
    bool labelStartFlag = false;
    int32_t saveGroundWave = SAVE_GROUND_MAX_WAVE;
    std::shared_ptr<const SpawnPlan> bossMc;
    int32_t bossEnemyCreateFrame = 0;
    FormationStateKind::Index formationStateKind = FormationStateKind::Normal;
    bool bossLabelStartFlag = false;
    std::shared_ptr<BattleSceneParent> battleScene;

private:
    void progressNormal(int32_t screenEnemy);
    void progressEndless(int32_t screenEnemy);
    void progressBoss();
    void changeEndlessWave();
    bool reachedNextLabel() const;
    void makePlan(const SpawnPlanEntry& entry, bool formationPlan);

    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    // Kept between frames so that reading a frame allocates nothing but its plans.
    PlanList plans;
    std::vector<const SpawnPlanEntry*> manualMarkers;
};

}  // namespace sproutfall::scene::battle::stage
