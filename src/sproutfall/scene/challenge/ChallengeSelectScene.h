#pragma once
// The challenge list: the 25 challenges as the save record holds them; a met challenge's reward
// is paid once when the player claims it (flag, currency, save, in that order), the trophy
// button opens the game service's achievements, and back leads to a fresh stage select, which
// reports the achievements.
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/gaming/IGamingClientService.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/challenge/ChallengeSelectViewOrder.h"

namespace sproutfall::scene::challenge {

class ChallengeSelectScene : public context::LogicScene {
    LATTIX_GEAR_META(ChallengeSelectScene)
public:
    static constexpr const char* STAGE_SELECT_SCENE = "sproutfall.scene.stageSelect.StageSelectScene";

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    void changeToStageSelectScene();
    std::string toString() const override { return "[object ChallengeSelectScene]"; }

    std::shared_ptr<ChallengeSelectViewOrder> viewSceneOrder;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<gaming::IGamingClientService> gamingClientService;

private:
    // Pays a met challenge's reward once; any other claim only redraws.
    void payLiter(const lattix::util::EnumValue& kind);
};

}  // namespace sproutfall::scene::challenge
