#pragma once
// The result after a lost battle on a normal or extra stage, over the battle view it keeps: its
// start sets the share text, draws one of the ten hints, shows the defeat overlay with it, pays
// the play score and the bonus, saves and plays the jingle. No progress is recorded. OK leads to
// the stage select; share shares the text with the battle's picture.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/gameResult/GameOverViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::gameResult {

class GameOverScene : public context::LogicScene {
    LATTIX_GEAR_META(GameOverScene)
public:
    static constexpr int32_t HINT_KIND = 10;
    static const std::array<std::string, HINT_KIND> HINTS;

    GameOverScene(std::shared_ptr<GameOverViewOrder> view, int32_t playCount_, int32_t stageScore_, int32_t playScore_,
                  int32_t bonusScore_, bool playCountNorm_, lattix::util::EnumValue stage);

    // The hint of a draw r in [0, 1): row floor(10 r).
    static int32_t hintIndex(double r);

    void run();
    void update();
    void viewInput(const lattix::util::EnumValue& input);
    // The battle view's touches and buttons, which the result does not use.
    void mouseInput(const lattix::util::EnumValue&) {}
    std::string toString() const override { return "[object GameOverScene]"; }

    std::shared_ptr<GameOverViewOrder> viewSceneOrder;
    int32_t playCount;
    int32_t stageScore;
    int32_t playScore;
    int32_t bonusScore;
    bool playCountNorm;
    lattix::util::EnumValue selectStage;

    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<extensions::ShareManager> shareManager;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
};

}  // namespace sproutfall::scene::gameResult
