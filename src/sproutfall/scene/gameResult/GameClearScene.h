#pragma once
// The result after a won battle, over the battle view it keeps: the clear overlay is shown as the
// scene is made; its start sets the share text, records the clear, pays the stage score and the
// bonus, saves and plays the jingle. OK leads to the end card after stage 20, else to the stage
// select; share shares the text with the battle's picture.
#include <cstdint>
#include <memory>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/gameResult/GameClearViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::gameResult {

class GameClearScene : public context::LogicScene {
    LATTIX_GEAR_META(GameClearScene)
public:
    // The kills are those of an endless run, which its share text names; other stages pass 0.
    GameClearScene(std::shared_ptr<GameClearViewOrder> view, int32_t playCount_, int32_t stageScore, int32_t bonus,
                   bool playCountNorm, lattix::util::EnumValue stage, int32_t endlessStageNowHunt_ = 0);

    void run();
    void update();
    void viewInput(const lattix::util::EnumValue& input);
    // The battle view's touches and buttons, which the result does not use.
    void mouseInput(const lattix::util::EnumValue&) {}
    std::string toString() const override { return "[object GameClearScene]"; }

    std::shared_ptr<GameClearViewOrder> viewSceneOrder;
    int32_t playCount;
    lattix::util::EnumValue selectStage;
    // 32-bit, as the overlay counts it up.
    int32_t totalScore;
    int32_t endlessStageNowHunt;

    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<extensions::ShareManager> shareManager;
};

}  // namespace sproutfall::scene::gameResult
