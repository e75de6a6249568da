#pragma once
// The first scene of every run: asks for the start-up view, has the shared generator seeded with a
// recorded seed, has the save loaded, puts it into the shared status and hands the view on to the
// sign-up. A run whose initial snapshot names a development stage goes from here straight into that
// stage's battle, on the first logic update after the start-up upload.
#include <memory>
#include <optional>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/RandomSeedInitializer.h"
#include "sproutfall/context/reproduce/LogicStatus.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"

namespace sproutfall::scene::splash {

class SplashScene : public context::LogicScene {
    LATTIX_GEAR_META(SplashScene)
public:
    void run();
    void update();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object SplashScene]"; }

    std::shared_ptr<SplashViewOrder> viewSceneOrder;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<context::RandomSeedInitializer> randomSeedInitializer;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<context::reproduce::LogicStatus> logicStatus;
    // The development stage, once the save is in: its battle starts on the next update.
    std::optional<lattix::util::EnumValue> developmentStage;
};

}  // namespace sproutfall::scene::splash
