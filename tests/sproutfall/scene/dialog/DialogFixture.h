#pragma once
// A test runtime with the authored dialog clips, a classic layer to open dialogs on, a GPU layer
// they can keep from touches, and the back key and pointer driven as the platform sends them.
#include <gtest/gtest.h>

#include "fakes/FakeRuntime.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/ui/AuthoredAssets.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/EmbeddedSounds.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SoundManager.h"

namespace kit_test {

struct DialogFixture : ::testing::Test {
    fakes::FakeRuntime runtime;
    platform::gpu::SpritePtr flashLayer = platform::gpu::Sprite::create();
    platform::gpu::SpritePtr rendraLayer = platform::gpu::Sprite::create();

    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        sproutfall::ui::EmbeddedClips::install(authoredClips());
        auto status = std::make_shared<sproutfall::context::GlobalStatus>();
        status->saveData = std::make_shared<sproutfall::save::SaveDataVersion3>();
        status->saveData->seOn = true;
        sproutfall::util::SoundManager::globalStatus = status;
        runtime.classicStage().addChild(flashLayer);
        runtime.rendra().start();
        runtime.gap();
        runtime.rendra().root()->addChild(rendraLayer);
    }
    void TearDown() override {
        sproutfall::util::SoundManager::globalStatus = nullptr;
        sproutfall::util::EmbeddedSounds::release();
        sproutfall::ui::EmbeddedClips::install(nullptr);
        sproutfall::util::PlatformContext::install(nullptr);
    }

    // Presses the hardware back key; true when the platform would then leave the game.
    bool backKey() {
        platform::runtime::KeyboardEvent e(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(e);
        return !e.defaultPrevented;
    }
    static platform::geom::Point centreOf(const platform::gpu::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(const platform::gpu::DisplayObject& o) {
        const auto p = centreOf(o);
        runtime.classicStage().pointerDown(p.x, p.y);
    }
    void tap(const platform::gpu::DisplayObject& o) {
        const auto p = centreOf(o);
        runtime.classicStage().pointerDown(p.x, p.y);
        runtime.classicStage().pointerUp(p.x, p.y);
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& p : runtime.recordedAudio().plays) out.push_back(p.name);
        return out;
    }
};

}  // namespace kit_test
