#pragma once
// The result that ends an endless run, over the battle view it keeps: the endless overlay is
// shown as the scene is made; its start plays the jingle, sets the share text, pays the run's
// points and the bonus and saves. OK leads to the end card after 1000 kills or more, else to the
// stage select; share shares the text with the battle's picture.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/gameResult/EndlessGameEndViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::gameResult {

class EndlessGameEndScene : public context::LogicScene {
    LATTIX_GEAR_META(EndlessGameEndScene)
public:
    // The kills from which the run leads to the end card.
    static constexpr int32_t ENDLESS_STAGE_CLEAR = 1000;

    EndlessGameEndScene(const lattix::util::EnumValue& stage, std::shared_ptr<EndlessGameEndViewOrder> view,
                        int32_t endlessScore, int32_t endlessStageNowHunt_, int32_t bonus);

    void run();
    void update();
    void viewInput(const lattix::util::EnumValue& input);
    // The battle view's touches and buttons, which the result does not use.
    void mouseInput(const lattix::util::EnumValue&) {}
    std::string toString() const override { return "[object EndlessGameEndScene]"; }

    std::shared_ptr<EndlessGameEndViewOrder> viewSceneOrder;
    int32_t endlessStageNowHunt;
    // 32-bit, as the overlay counts it up.
    int32_t totalScore;
    std::string tweet;

    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<extensions::ShareManager> shareManager;
};

}  // namespace sproutfall::scene::gameResult
