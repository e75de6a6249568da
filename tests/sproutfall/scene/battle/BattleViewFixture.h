#pragma once
// The game tree with its real view root on the fake runtime, past the GPU start-up, and a battle
// view to look at: made for a probe scene that takes the view's inputs and notes them (the battle
// objects are then made by hand and handed to the view as the logic would), or made for a real
// battle of a stage. Touches arrive as the platform sends them, frames run whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/QuietSpawnPlans.h"
#include "fakes/ShellFixture.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace battle_view_test {

using sproutfall::scene::battle::BattleSceneClipweaveView;

// Asks for the battle view and notes every input the view raises, as "Type.Value" with the point
// of a touch ("BattleSceneInput.MouseDown(12,34)").
class InputProbeScene : public sproutfall::context::LogicScene {
public:
    explicit InputProbeScene(std::shared_ptr<std::vector<std::string>> inputs_) : inputs(std::move(inputs_)) {
        isChangeViewScene = true;
        for (const auto* type : {&sproutfall::scene::battle::BattleSceneInput::type(),
                                 &sproutfall::scene::gameResult::GameClearSceneInput::type(),
                                 &sproutfall::scene::gameResult::GameOverSceneInput::type(),
                                 &sproutfall::scene::gameResult::EndlessGameEndSceneInput::type()}) {
            viewInputRedTape->setFromName(
                type->qualifiedName(), [this](const lattix::util::EnumValue& in) { note(in); }, LATTIX_POS);
        }
        gear.runHandlerList().add([this] { changeViewScene(sproutfall::context::ViewSceneKind::battleScene(nullptr)); },
                                  LATTIX_POS);
    }
    std::string toString() const override { return "[object InputProbeScene]"; }

private:
    void note(const lattix::util::EnumValue& in) {
        using sproutfall::scene::battle::BattleSceneInput;
        std::string text = in.type().qualifiedName();
        text = text.substr(text.rfind('.') + 1) + "." + in.name();
        if (&in.type() == &BattleSceneInput::type() &&
            (in.index() == BattleSceneInput::MouseDown || in.index() == BattleSceneInput::MouseDrag)) {
            const auto p = BattleSceneInput::pointOf(in);
            char at[48];
            std::snprintf(at, sizeof at, "(%g,%g)", p.x, p.y);
            text += at;
        }
        inputs->push_back(text);
    }
    std::shared_ptr<std::vector<std::string>> inputs;
};

class BattleViewFixture : public fakes::ShellFixture {
protected:
    void SetUp() override {
        // Battles here stand on an empty field unless a test puts its objects there.
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(fakes::quietSpawnPlans());
        ShellFixture::SetUp();
        startTree();
        root = std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(top->view);
        ASSERT_TRUE(root);
        // The GPU start-up uploads the asset sets and decides the contents area; the save loads.
        for (int i = 0; i < 8; ++i) step();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr);
    }
    void step(int64_t millis = 1000 / 30) {
        runtime.gap(millis);
        runtime.frame();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // A battle view for hand-made battle objects; its inputs are noted in `inputs`.
    std::shared_ptr<BattleSceneClipweaveView> probeView() {
        top->logic->changeState(std::make_shared<InputProbeScene>(inputs), LATTIX_POS);
        return view();
    }
    std::shared_ptr<sproutfall::scene::battle::BattleScene> enterBattle(
        sproutfall::scene::stageSelect::SelectStage::Index stage) {
        auto scene = std::make_shared<sproutfall::scene::battle::BattleScene>(
            sproutfall::scene::stageSelect::SelectStage::of(stage));
        top->logic->changeState(scene, LATTIX_POS);
        return scene;
    }
    std::shared_ptr<BattleSceneClipweaveView> view() const {
        return std::dynamic_pointer_cast<BattleSceneClipweaveView>(root->currentScene());
    }
    sproutfall::context::GlobalStatus& status() { return *top->globalStatus; }

    // The pointer as the platform sends it to the GPU engine.
    void down(double x, double y) { runtime.rendra().pointerDown(x, y); }
    void move(double x, double y) { runtime.rendra().pointerMove(x, y); }
    void up(double x, double y) { runtime.rendra().pointerUp(x, y); }
    void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }
    // Where a child stands in its parent, as "x,y".
    static std::string at(const platform::gpu::DisplayObject& o) {
        char text[64];
        std::snprintf(text, sizeof text, "%g,%g", o.x(), o.y());
        return text;
    }

    std::shared_ptr<sproutfall::clipweaveView::ClipweaveView> root;
    std::shared_ptr<std::vector<std::string>> inputs = std::make_shared<std::vector<std::string>>();
};

}  // namespace battle_view_test
