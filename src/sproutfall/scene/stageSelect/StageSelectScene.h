#pragma once
// The stage select, the hub every road comes back to: each start brings the progress-driven
// challenge goals up to date, starts the menu music, saves and reports what the game service has
// not confirmed yet; it decides the entry cost of the paid stages, the once-only notices and
// every change of scene.
#include <functional>
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/gaming/IGamingClientService.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/stageSelect/StageSelectViewOrder.h"
#include "sproutfall/scene/system/Backtrack.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::mission {
class StageDetail;
}

namespace sproutfall::scene::stageSelect {

class StageSelectScene : public context::LogicScene {
    LATTIX_GEAR_META(StageSelectScene)
public:
    using SceneMaker = std::function<std::shared_ptr<context::LogicScene>()>;

    // The entry cost of every paid stage.
    static constexpr int32_t EX_STAGE_LITER = 700;

    // The scenes this one leads to, all in folders of their own. Those made without arguments
    // are made by class name through the scene registry, so each is reached once its folder
    // registers it; the battle loading scene takes the stage, so its registration sets
    // battleReadyScene. Until then a battle is entered directly, and choosing the tutorial stops
    // the game with a clear error. The development switch --stage enters its battle this way too.
    static std::function<std::shared_ptr<context::LogicScene>(const lattix::util::EnumValue& stage)> battleReadyScene;
    static SceneMaker titleScene;
    static SceneMaker storyScene;
    static SceneMaker powerUpScene;
    static SceneMaker challengeSelectScene;
    static SceneMaker gameOptionScene;
    // The registry names behind the makers above.
    static constexpr const char* STORY_SCENE = "sproutfall.scene.story.StoryScene";
    static constexpr const char* POWER_UP_SCENE = "sproutfall.scene.powerUp.PowerUpScene";
    static constexpr const char* CHALLENGE_SELECT_SCENE = "sproutfall.scene.challenge.ChallengeSelectScene";
    static constexpr const char* GAME_OPTION_SCENE = "sproutfall.scene.option.GameOptionScene";
    // Puts every maker back to its registry default.
    static void restoreDefaultScenes();

    void viewInput(const lattix::util::EnumValue& input);
    void update() {}
    void run();
    // 700 for the paid stages; asked for any other stage it throws.
    static int32_t getExStageLiter(const lattix::util::EnumValue& stage);
    void checkNeedToGuideReview();
    void checkNeedToDescriptionOfChange();
    // True when the stage costs currency: the view was asked for the confirmation or the warning
    // and the choice stops there.
    bool checkNeedToConsumptionLiter(const lattix::util::EnumValue& stage);
    // A clear within the target time.
    static bool checkExStageNormaClear(const mission::StageDetail& detail);
    void checkAndUpdateStageClearChallenge();
    void checkAndUpdatePowerUpChallenge();
    void changeToStoryScene();
    void changeTitleSceneButton();
    void changeStageSceneButton(const lattix::util::EnumValue& stage);
    void changePowerUpSceneButton();
    void changeGameOptionSceneButton();
    void changeChallengeSelectSceneButton();

    std::string toString() const override { return "[object StageSelectScene]"; }

    std::shared_ptr<StageSelectViewOrder> viewSceneOrder;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<save::SaveDataManager> saveManager;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<gaming::IGamingClientService> gamingClientService;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    std::shared_ptr<system::Backtrack> backtrack;

private:
    // Chooses a paid stage once its cost is confirmed.
    void changeExStageSceneButton(const lattix::util::EnumValue& stage);
    void submitToGameService();
    void changeTo(const std::shared_ptr<context::LogicScene>& scene);
};

}  // namespace sproutfall::scene::stageSelect
