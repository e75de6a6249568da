/*
 * SetUp installs the runtime before anything else and prepares a configuration, but builds no
 * tree; a test that never calls startTree() leaves `top` null. The configuration carries a factory
 * for the save manager, which works on the same `files` object the test can reach. TearDown
 * disposes the tree first and removes the platform context last.
 */
#pragma once
// Starts the whole game tree on the fake runtime, with the save kept in memory, and tears it down
// after the test. Tests change `config` before they call startTree().
#include <gtest/gtest.h>

#include <memory>

#include "fakes/FakeRuntime.h"
#include "fakes/FakeSaveFileSystem.h"
#include "lattix/core/GearReleasePool.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/util/PlatformContext.h"

namespace fakes {

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        runtime.setAfterEntry([] { lattix::core::GearReleasePool::drain(); });
        sproutfall::Sproutfall::setStaticDefaults();
        config = std::make_shared<sproutfall::config::DevConfig>();
        sproutfall::config::DevConfig_offlineRelease().setting(*config);
        // The lambda reads `files` when it is called, not here, so a test may still fill or
        // replace it until then.
        config->saveDataManager = [this] {
            return std::make_shared<sproutfall::save::SaveDataManagerImpl>(
                files, std::make_shared<sproutfall::save::RuntimeOneShotTimer>(),
                [] { return std::string("00000000-0000-4000-8000-000000000001"); });
        };
    }
    void TearDown() override {
        // The order matters: dispose the tree, drop the last reference held here, then drain the
        // pool while the runtime is still installed.
        if (top) top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
        sproutfall::util::PlatformContext::install(nullptr);
    }
    void startTree() {
        auto root =
            std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
        top = std::make_shared<sproutfall::context::Top>(root, config);
        top->gear.initializeTop(nullptr);
    }

    // Declared first, so it is destroyed after the members below.
    FakeRuntime runtime;
    std::shared_ptr<FakeSaveFileSystem> files = std::make_shared<FakeSaveFileSystem>();
    std::shared_ptr<sproutfall::config::DevConfig> config;
    std::shared_ptr<sproutfall::context::Top> top;
};

}  // namespace fakes
