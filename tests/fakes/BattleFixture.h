#pragma once
// Starts the game tree on the fake runtime with a view root that answers the battle's view scene
// with a RecordingBattleView, loads the save, and enters a battle of a stage. Frames run through
// the real frame sequence; the view root's input update can raise battle inputs. Every stage's
// spawn plan is a quiet one unless a test installs others.
#include <functional>
#include <memory>
#include <string>

#include "fakes/BattleViewRoot.h"
#include "fakes/QuietSpawnPlans.h"
#include "fakes/RecordingBattleView.h"
#include "fakes/ShellFixture.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace fakes {

class BattleFixture : public ShellFixture {
protected:
    using SelectStage = sproutfall::scene::stageSelect::SelectStage;
    using BattleScene = sproutfall::scene::battle::BattleScene;

    void SetUp() override {
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(quietSpawnPlans());
        ShellFixture::SetUp();
        config->view = [this] { return viewRoot; };
        viewRoot->onStep = [this](const std::string& step) {
            if (step == "inputUpdate" && onInputUpdate) onInputUpdate();
        };
        startTree();
        loadSave();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr);
    }
    // The splash scene's seed and save load, as the gaps between frames bring them.
    void loadSave() {
        for (int i = 0; i < 4; ++i) runtime.gap(1);
    }
    std::shared_ptr<BattleScene> startBattle(SelectStage::Index stage) {
        auto scene = std::make_shared<BattleScene>(SelectStage::of(stage));
        top->logic->changeState(scene, LATTIX_POS);
        return scene;
    }
    // A battle whose start animation is over, so that its frames run whole.
    std::shared_ptr<BattleScene> startPlayingBattle(SelectStage::Index stage) {
        auto scene = startBattle(stage);
        scene->removeStartAnime(scene->startAnime);
        view().clear();
        return scene;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.frame();
    }
    RecordingBattleView& view() { return *viewRoot->battleView; }

    std::shared_ptr<BattleViewRoot> viewRoot = std::make_shared<BattleViewRoot>();
    // Runs inside the view's input update of every frame, where the battle view raises its inputs.
    std::function<void()> onInputUpdate;
};

}  // namespace fakes
