#pragma once
// The scene between the menus and a battle: it puts the loading picture on screen and, once the
// view has drawn it, runs a recorded hand-over (the view's DrawComplete, the logic's own
// FeedbackReadyComplete, the view's later ViewReadyComplete) before it enters the battle, the
// tutorial's for the tutorial stage and the normal one for every other stage.
#include <functional>
#include <memory>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/feedback/Feedback.h"
#include "sproutfall/scene/battleReady/BattleReadyViewOrder.h"

namespace sproutfall::scene::battleReady {

class BattleReady : public context::LogicScene {
    LATTIX_GEAR_META(BattleReady)
public:
    using SceneMaker = std::function<std::shared_ptr<context::LogicScene>()>;
    using StageSceneMaker = std::function<std::shared_ptr<context::LogicScene>(const lattix::util::EnumValue& stage)>;

    // The battles this scene leads to. The tutorial's is made by its registered name, so that it
    // is entered as soon as its folder registers it; until then entering the tutorial stage fails
    // naming it. Every other stage gets the normal battle of that stage.
    static constexpr const char* TUTORIAL_SCENE = "sproutfall.scene.battle.BattleTutorialScene";
    static SceneMaker tutorialScene;
    static StageSceneMaker battleScene;
    static void restoreDefaultScenes();

    explicit BattleReady(lattix::util::EnumValue selectStage_);

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object BattleReady]"; }

    lattix::util::EnumValue selectStage;
    std::shared_ptr<BattleReadyViewOrder> viewSceneOrder;
    std::shared_ptr<feedback::Feedback> feedback;
};

}  // namespace sproutfall::scene::battleReady
