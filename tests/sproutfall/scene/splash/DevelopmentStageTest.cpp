// The development switch that enters a stage's battle from the start: the splash goes straight
// into the battle once both the save is in and the pictures are uploaded, whichever comes last,
// through the battle loading scene, the same entry the stage select uses.
#include <gtest/gtest.h>

#include "fakes/BattleViewRoot.h"
#include "fakes/QuietSpawnPlans.h"
#include "fakes/ScriptedHttpRequestService.h"
#include "fakes/ShellFixture.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall;
using scene::stageSelect::SelectStage;

namespace {

class DevelopmentStageTest : public fakes::ShellFixture {
protected:
    void SetUp() override {
        scene::battle::stage::SpawnPlanLibrary::install(fakes::quietSpawnPlans());
        ShellFixture::SetUp();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        scene::battle::stage::SpawnPlanLibrary::install(nullptr);
    }
    void start(std::optional<SelectStage::Index> stage) {
        config->view = [this] { return viewRoot; };
        config->httpRequestService = [this] { return http; };
        if (stage) config->developmentStage = SelectStage::of(*stage);
        startTree();
    }
    std::string scene() const { return top->logic->currentScene()->toString(); }
    // The loading view's hand-over, as the real view gives it.
    void loadBattle() {
        viewRoot->hook->viewInput(
            scene::battleReady::BattleReadyInput::of(scene::battleReady::BattleReadyInput::DrawComplete), LATTIX_POS);
        viewRoot->hook->viewComplete(
            scene::battleReady::BattleReadyInput::of(scene::battleReady::BattleReadyInput::ViewReadyComplete),
            LATTIX_POS);
    }
    std::shared_ptr<fakes::BattleViewRoot> viewRoot = std::make_shared<fakes::BattleViewRoot>();
    std::shared_ptr<fakes::ScriptedHttpRequestService> http = std::make_shared<fakes::ScriptedHttpRequestService>();
};

TEST_F(DevelopmentStageTest, TheSplashEntersTheStagesBattleOnItsFirstUpdateAfterTheUploadAndTheSaveSkippingTheMenus) {
    start(SelectStage::Stage7Scene);
    for (int i = 0; i < 4; ++i) runtime.gap(1);
    ASSERT_TRUE(top->globalStatus->saveData);
    EXPECT_EQ(scene(), "[object SplashScene]") << "the pictures are not uploaded yet";
    runtime.frame();  // the upload is done, then the logic's first update
    ASSERT_EQ(scene(), "[object BattleReady]");
    loadBattle();
    ASSERT_EQ(scene(), "[object BattleScene]");
    auto battle = std::dynamic_pointer_cast<scene::battle::BattleScene>(top->logic->currentScene());
    EXPECT_EQ(SelectStage::indexOf(battle->selectStage), SelectStage::Stage7Scene);
    EXPECT_TRUE(viewRoot->battleView);
    EXPECT_TRUE(http->requests.empty()) << "no sign-up";
}

TEST_F(DevelopmentStageTest, AnUploadDoneBeforeTheSaveIsInWaitsForTheSave) {
    start(SelectStage::StageEndless);
    runtime.frame();  // uploaded: the logic updates, but there is no save yet
    EXPECT_EQ(scene(), "[object SplashScene]");
    for (int i = 0; i < 4; ++i) runtime.gap(1);
    EXPECT_EQ(scene(), "[object SplashScene]");
    runtime.frame();
    EXPECT_EQ(scene(), "[object BattleReady]");
    loadBattle();
    EXPECT_EQ(scene(), "[object BattleScene]");
}

TEST_F(DevelopmentStageTest, WithoutItTheSplashGoesOnToTheSignUp) {
    start(std::nullopt);
    for (int i = 0; i < 4; ++i) runtime.gap(1);
    runtime.frame();
    EXPECT_EQ(scene(), "[object SignupScene]");
}

}  // namespace
