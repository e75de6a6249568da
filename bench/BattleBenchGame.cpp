/*
 * Builds a playable battle in its constructor and takes it apart in its destructor. The platform
 * context and the spawn plans are installed globally, so they go in before any game object is made
 * and come out after the last is released. In between, the config feeds the context tree, which
 * must be initialized and run a few frames before it can change to the battle scene.
 */
#include "BattleBenchGame.h"

#include <string>

#include "fakes/FakeSaveFileSystem.h"
#include "fakes/QuietSpawnPlans.h"
#include "lattix/core/GearReleasePool.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/util/PlatformContext.h"

namespace bench {

using sproutfall::scene::stageSelect::SelectStage;

BattleBenchGame::BattleBenchGame(SelectStage::Index stage, std::shared_ptr<sproutfall::context::View> viewRoot) {
    sproutfall::util::PlatformContext::install(&runtime);
    sproutfall::scene::battle::stage::SpawnPlanLibrary::install(fakes::quietSpawnPlans());
    runtime.setAfterEntry([] { lattix::core::GearReleasePool::drain(); });
    sproutfall::Sproutfall::setStaticDefaults();
    auto config = std::make_shared<sproutfall::config::DevConfig>();
    // Fills the config in place, so the save and view overrides below must follow it or could be
    // overwritten.
    sproutfall::config::DevConfig_offlineRelease().setting(*config);
    auto files = std::make_shared<fakes::FakeSaveFileSystem>();
    // Captures the file system by value, so every manager made here shares one in-memory store.
    config->saveDataManager = [files] {
        return std::make_shared<sproutfall::save::SaveDataManagerImpl>(
            files, std::make_shared<sproutfall::save::RuntimeOneShotTimer>(),
            [] { return std::string("00000000-0000-4000-8000-000000000001"); });
    };
    if (viewRoot) config->view = [viewRoot] { return viewRoot; };
    auto root =
        std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
    top = std::make_shared<sproutfall::context::Top>(root, config);
    top->gear.initializeTop(nullptr);
    // The splash scene's seed and save load, and the view's first frames.
    for (int i = 0; i < 8; ++i) {
        runtime.gap(33);
        runtime.frame();
    }
    scene = std::make_shared<sproutfall::scene::battle::BattleScene>(SelectStage::of(stage));
    top->logic->changeState(scene, LATTIX_POS);
    scene->removeStartAnime(scene->startAnime);
}

BattleBenchGame::~BattleBenchGame() {
    scene.reset();
    top->gear.disposeTop();
    top.reset();
    // Lets go of what the teardown left in the pool while the platform context is still installed.
    lattix::core::GearReleasePool::drain();
    sproutfall::util::PlatformContext::install(nullptr);
    sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr);
}

}  // namespace bench
