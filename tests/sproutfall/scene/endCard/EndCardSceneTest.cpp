// The end card in the whole game on the fake runtime: which card a stage gets and where it
// stands, its sound, the 45 frames before a tap counts, the last frame it holds, the back key it
// takes, and what leaving stops and takes away.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sproutfall/scene/StartRoadFixture.h"
#include "sproutfall/scene/endCard/EndCardScene.h"
#include "sproutfall/scene/endCard/EndCardSceneView.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/title/TitleScene.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall;
using scene::endCard::EndCardScene;
using scene::endCard::EndCardSceneView;
using scene::stageSelect::SelectStage;
using util::SeKind;

namespace {

class EndCardSceneTest : public menus_test::StartRoadFixture {
protected:
    // The save is in memory and the GPU engine runs; then a result leads to the end card.
    void toEndCard(SelectStage::Index stage) {
        start();
        ASSERT_TRUE(stepUntil("[object SplashLogoScene]"));
        runtime.recordedAudio().plays.clear();
        top->logic->changeState(std::make_shared<EndCardScene>(SelectStage::of(stage)), LATTIX_POS);
        ASSERT_EQ(scene(), "[object EndCardScene]");
    }
    std::shared_ptr<EndCardSceneView> cardView() {
        return std::dynamic_pointer_cast<EndCardSceneView>(view->currentScene());
    }
    // A tap anywhere; true when it led to the stage select, which it does by the one input.
    bool tapLeads() {
        const int before = loggedCount("Instant(MouseDown)");
        tap(240, 400);
        const bool left = scene() == "[object StageSelectScene]";
        if (!left) EXPECT_EQ(scene(), "[object EndCardScene]");
        EXPECT_EQ(loggedCount("Instant(MouseDown)") - before, left ? 1 : 0);
        return left;
    }
    static std::string sound(SeKind::Index kind) { return SeKind::soundOf(SeKind::of(kind)); }
};

TEST_F(EndCardSceneTest, Stage20GetsTheFirstCardEveryOtherStageTheSecondCentredWithItsSound) {
    const std::vector<std::pair<SelectStage::Index, std::string>> table = {{SelectStage::Stage20Scene, "EndCardMc"},
                                                                           {SelectStage::StageEndless, "EndCard2Mc"},
                                                                           {SelectStage::StageEndless2, "EndCard2Mc"}};
    for (const auto& [stage, clip] : table) {
        toEndCard(stage);
        auto card = cardView()->card;
        ASSERT_TRUE(card);
        EXPECT_EQ(card->className(), clip);
        EXPECT_EQ(card->totalFrames(), 46);
        EXPECT_EQ(clipsOnClassicLayer(clip).size(), 1u);
        // Its own size is 600 x 800: centred on the 480 x 800 stage.
        EXPECT_DOUBLE_EQ(card->x(), -(card->width() - 480) / 2);
        EXPECT_DOUBLE_EQ(card->x(), -60);
        EXPECT_DOUBLE_EQ(card->y(), 0);
        EXPECT_THAT(played(), ::testing::ElementsAre(sound(SeKind::EndCard)));
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
    }
}

TEST_F(EndCardSceneTest, ATapCountsFromTheFortyFifthFrameStopsTheCardsSoundAndClicks) {
    toEndCard(SelectStage::Stage20Scene);
    for (int frame = 1; frame <= 44; ++frame) {
        step();
        ASSERT_EQ(cardView()->playhead, frame);
        ASSERT_EQ(cardView()->card->currentFrame(), frame);
        ASSERT_FALSE(tapLeads()) << "frame " << frame;
    }
    EXPECT_TRUE(runtime.recordedAudio().stops.empty());
    step();
    EXPECT_EQ(cardView()->playhead, 45);
    EXPECT_TRUE(tapLeads());
    EXPECT_THAT(runtime.recordedAudio().stops, ::testing::ElementsAre(sound(SeKind::EndCard)));
    // The click, then the stage select's music once it has started.
    EXPECT_THAT(played(),
                ::testing::ElementsAre(sound(SeKind::EndCard), sound(SeKind::Button01), sound(SeKind::BgmMenu)));
}

TEST_F(EndCardSceneTest, ItHoldsItsLastFrameAndATapLongAfterStillLeads) {
    toEndCard(SelectStage::StageEndless);
    for (int i = 0; i < 200; ++i) step();
    EXPECT_EQ(cardView()->playhead, 46);
    EXPECT_EQ(cardView()->card->currentFrame(), 46);
    EXPECT_TRUE(tapLeads());
}

TEST_F(EndCardSceneTest, TheBackKeyDoesNothingAndLeavingTakesTheCardAndTheKeyAway) {
    toEndCard(SelectStage::Stage20Scene);
    for (int frame = 0; frame < 50; frame += 10) {
        EXPECT_FALSE(backKey()) << "frame " << frame;
        for (int i = 0; i < 10; ++i) step();
    }
    EXPECT_EQ(scene(), "[object EndCardScene]");
    top->logic->changeState(std::make_shared<scene::title::TitleScene>(), LATTIX_POS);
    EXPECT_TRUE(clipsOnClassicLayer("EndCardMc").empty());
    EXPECT_TRUE(backKey());  // the title takes no back key
    const int frames = cardView() ? cardView()->playhead : -1;
    EXPECT_EQ(frames, -1);
}

}  // namespace
