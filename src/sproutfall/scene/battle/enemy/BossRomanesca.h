#pragma once
// The Romanesca, the boss of the boss stages: it falls onto (240, 200), lands with a shake, then
// works through the six formations of its stage's series over and over, telling the battle each
// time which comes next: in the odd ones it walks a short way, in the even ones it stands and
// fires at the player, and then it waits for the spawner to finish the formation's waves. Blasts
// interrupt whatever it does. The stage sets its stamina, its series and its attack.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "lattix/util/EnumValue.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanescaFormation.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Appearance.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Attack.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Damage.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/FormationChange.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/GetDown.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Wait.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/Walk.h"
#include "sproutfall/scene/battle/enemy/_BossRomanescaLogicClip/BossRomanescaLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class BossRomanesca : public Boss {
public:
    // A walk leaves the boss at no greater y than this.
    static const double MAX_ACCESS_Y;
    // Radians: how far a walk's angle may stray either way from straight down.
    static const double RANDOM_ANGLE_ROTATION;

    explicit BossRomanesca(const lattix::util::EnumValue& selectStage_);

    void startAiState() override { setAiState<_BossRomanesca::Appearance>(); }
    void resetDamage() override {}
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override {}
    void commandNormal() override { changeAiState(); }
    void commandDead() override {}
    void commandDamage() override {}
    std::string commandChangeAnime(const std::string& section) override { return section; }
    void commandBomb() override { setAiState<_BossRomanesca::Damage>(); }
    void calcGravity() override {}

    // The current state's step.
    void changeAiState() { aiState->execute(*this); }
    // Enters the state: its entry actions run now, its first step comes with the next update.
    // Each state has a place of its own, so that the AI allocates nothing; no state enters itself
    // from its own step.
    template <typename State>
    void setAiState() {
        auto& slot = std::get<std::optional<State>>(aiStates);
        slot.emplace(*this);
        aiState = &*slot;
    }
    // The even formations, in which it fires.
    bool bossRomanescaAttackFormation() const;
    // The formation after the running one in the stage's series: its 01 first, 01 again after 06.
    BossRomanescaFormation::Index nextFormation() const;

    lattix::util::EnumValue selectStage;
    BossRomanescaFormation::Index bossFormation = BossRomanescaFormation::No;
    // Each state's countdown, lowered by one each step.
    int32_t waitCount = 0;
    _BossRomanesca::AiState* aiState = nullptr;
    std::shared_ptr<_BossRomanescaLogicClip::BossRomanescaLogicClip> bossRomanescaLogicClip;

private:
    std::tuple<std::optional<_BossRomanesca::Appearance>, std::optional<_BossRomanesca::GetDown>,
               std::optional<_BossRomanesca::FormationChange>, std::optional<_BossRomanesca::Walk>,
               std::optional<_BossRomanesca::Attack>, std::optional<_BossRomanesca::Wait>,
               std::optional<_BossRomanesca::Damage>>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
