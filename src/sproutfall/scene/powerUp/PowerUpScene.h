#pragma once
// The power-up screen: currency buys the player's and the villagers' upgrades. Each purchase the
// view had the player confirm is applied to the save record's own upgrade state, only while it
// is still available, and saved at once; the view redraws on the input that follows it. Back
// leads to a fresh stage select.
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/powerUp/PowerUpViewOrder.h"

namespace sproutfall::scene::powerUp {

class PowerUpScene : public context::LogicScene {
    LATTIX_GEAR_META(PowerUpScene)
public:
    static constexpr const char* STAGE_SELECT_SCENE = "sproutfall.scene.stageSelect.StageSelectScene";

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    void changeStageSelectSceneButton();
    std::string toString() const override { return "[object PowerUpScene]"; }

    std::shared_ptr<PowerUpViewOrder> viewSceneOrder;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<save::SaveDataManager> saveDataManager;

private:
    // Applies the purchase when the upgrade state still allows it, and saves what it changed.
    void purchase(const lattix::util::EnumValue& request);
};

}  // namespace sproutfall::scene::powerUp
