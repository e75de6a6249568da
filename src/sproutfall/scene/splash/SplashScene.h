#pragma once
// The first scene of every run: asks for the start-up view, has the shared generator seeded with a
// recorded seed, has the save loaded and puts it into the shared status.
#include <functional>
#include <memory>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/RandomSeedInitializer.h"
#include "sproutfall/save/SaveDataManager.h"

namespace sproutfall::scene::splash {

class SplashScene : public context::LogicScene {
    LATTIX_GEAR_META(SplashScene)
public:
    void run();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object SplashScene]"; }

    // The scene that follows once the save is in memory; made with the start-up view.
    static std::function<std::shared_ptr<context::LogicScene>(std::shared_ptr<context::ViewSceneOrder>)> nextScene;

    std::shared_ptr<context::ViewSceneOrder> viewSceneOrder;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<context::RandomSeedInitializer> randomSeedInitializer;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    std::shared_ptr<context::GlobalStatus> globalStatus;
};

}  // namespace sproutfall::scene::splash
