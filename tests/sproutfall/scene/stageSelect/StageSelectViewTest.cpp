// The stage select's view on the real view root: its staged start-up, the rows each save gives,
// the touch-scrolled list (taps, swipes, flings and bounds), the dialogs of the paid stages, the
// buttons and badges of its screen clip, what its end leaves behind, and its pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "lattix/reproduce/LogPart.h"
#include "lattix/reproduce/Reproduce.h"
#include "platform/classic/MovieClip.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/StageSelectFixture.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneClipweaveView.h"
#include "sproutfall/ui/BackgroundAnimation.h"

namespace {

using lattix::util::EnumValue;
using platform::gpu::Image;
using sproutfall::scene::stageSelect::StageSelectSceneClipweaveView;
using sproutfall::ui::ScrollState;
using sproutfall::ui::TextTextureAlign;
using stage_select_test::SelectStage;
using stage_select_test::StageClearStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using View = StageSelectSceneClipweaveView;

// Drives the stage select through the real runtime and looks at the result from outside. A test
// first writes progress into `record`, then `show()` enters the scene and runs frames until the
// list is ready, because the rows and badges are read from the save on a visit. Pointer helpers
// then feed touches in, and the outcome is read from the display layers under `root`, the scroll
// state, the record log, the recorded sounds and `trace`. Progress changed after `show()` needs
// another `show()` before it is expected on the screen.
class StageSelectViewTest : public stage_select_test::StageSelectFixture {
protected:
    void SetUp() override {
        StageSelectFixture::SetUp();
        start();
        // The cast gives null if the running view is of another type, and the tests use `root`
        // without checking it, so it has to be taken after `start()` has created the view.
        root = std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(top->view);
        // The GPU start-up uploads the asset sets and decides the contents area.
        for (int i = 0; i < 8; ++i) step();
    }
    // One update of the game at 30 frames a second. The clock moves first, by 33 ms after the
    // integer division, and then the frame runs. The frame counts in the tests are counts of this
    // call.
    void step() {
        runtime.gap(1000 / 30);
        runtime.frame();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Into the stage select and on until its list takes touches.
    std::shared_ptr<View> show() {
        // Twelve updates is the exact point at which the list leaves `NotReady`; with eleven the
        // row buttons are still disabled and a tap from the caller would do nothing.
        enter();
        steps(12);
        return view();
    }
    // Looked up anew on each call, since each visit has its own view. It is null while another
    // scene is current, so a pointer kept from an earlier visit does not tell what is on the
    // screen now.
    std::shared_ptr<View> view() const { return std::dynamic_pointer_cast<View>(root->currentScene()); }

    // Every progress made: all 28 stages listed.
    void everything() {
        // The count of 28 comes from the tutorial, 20 normal stages, the endless stage, 5 extra
        // stages and the second endless stage: 1 + 20 + 1 + 5 + 1.
        mark(SelectStage::StageTutorial, StageClearStatus::TutorialDone);
        // The second argument is the seconds over the target, so the clear times cycle through 0,
        // 1 and 2 over it and the list shows a mix of results.
        for (int i = SelectStage::Stage1Scene; i <= SelectStage::Stage20Scene; ++i) clear(SelectStage::Index(i), i % 3);
        mark(SelectStage::StageEndless, StageClearStatus::EndlessPlayed);
        for (int i = SelectStage::ExStage1Scene; i <= SelectStage::ExStage5Scene; ++i) clear(SelectStage::Index(i));
        mark(SelectStage::StageEndless2, StageClearStatus::EndlessPlayed);
        record->challengeList->endlessStageHunt = 1234;
        // Stage 20 was cleared before this run: no review prompt over the list.
        top->globalStatus->reviewGuideDone = true;
    }

    // The pointer as the platform sends it: the classic layer first, then the GPU engine.
    void down(double x, double y) {
        runtime.classicStage().pointerDown(x, y);
        runtime.rendra().pointerDown(x, y);
    }
    void move(double x, double y) {
        runtime.classicStage().pointerMove(x, y);
        runtime.rendra().pointerMove(x, y);
    }
    void up(double x, double y) {
        runtime.classicStage().pointerUp(x, y);
        runtime.rendra().pointerUp(x, y);
    }
    // Press and release at one point with no frame between them. The pointer does not move, so
    // this cannot turn into a swipe.
    void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }
    // Returns what the platform would see: true when nobody took the key, false when a listener
    // prevented the default. Tests therefore expect false where the game handles the key.
    bool backKey() {
        platform::runtime::KeyboardEvent e(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(e);
        return !e.defaultPrevented;
    }

    // The stage select's inputs in the record log, from entry `from` on.
    std::vector<std::string> inputs(size_t from = 0) {
        std::vector<std::string> out;
        auto& list = *top->reproduce->getRecordLog()->list;
        for (size_t i = from; i < list.size(); ++i) {
            const auto& command = list[i]->logway->param(0);
            if (command.isEnum() && command.asEnum().typeName() == "sproutfall.scene.stageSelect.StageSelectSceneInput")
                out.push_back(command.asEnum().toString());
        }
        return out;
    }
    size_t logSize() { return top->reproduce->getRecordLog()->list->size(); }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        // Sound effects only: the menu music starts with every visit.
        for (const auto& p : runtime.recordedAudio().plays)
            if (p.name.size() > 2 && p.name.compare(p.name.size() - 2, 2, "Se") == 0) out.push_back(p.name);
        return out;
    }

    // The atlas pictures of a row's contents, each as name@x,y.
    static std::vector<std::string> pictures(const View& v, const platform::gpu::Sprite& contents) {
        std::map<const platform::gpu::Texture*, std::string> names;
        // The reverse lookup goes by the address of the texture, which works as long as the atlas
        // hands out the same texture object for a name. A picture from elsewhere finds no name and
        // shows up as just "@x,y".
        for (const auto& name : v.scrollList.atlas->getNames())
            names[v.scrollList.atlas->getTexture(name).get()] = name;
        std::vector<std::string> out;
        for (const auto& child : contents.children()) {
            auto image = std::dynamic_pointer_cast<Image>(child);
            // Children that are not images, such as nested sprites, are left out, so the result
            // may be shorter than the number of children.
            if (!image) continue;
            char at[48];
            // %g drops trailing zeros, which is why whole positions read as 16 and fractional ones
            // as 93.85 in the expected strings.
            std::snprintf(at, sizeof at, "@%g,%g", image->x(), image->y());
            out.push_back(names[image->texture().get()] + at);
        }
        return out;
    }
    // Finds a row by its stage, since its place in the list depends on the save. The pointer goes
    // into the view's own vector, so it must not outlive the view, and it is null for a stage that
    // is not listed.
    const View::ButtonSet* rowOf(const View& v, SelectStage::Index stage) {
        for (const auto& row : v.stageSelectButtons)
            if (row.data->selectStage->index() == stage) return &row;
        return nullptr;
    }
    platform::gpu::DisplayObject& clipChild(const View& v, const std::string& path) {
        return v.stageSelect->child<platform::gpu::DisplayObject>(path);
    }
    // Does nothing unless the environment variable names a directory, so a normal run writes no
    // files. The pictures are for looking at and no test compares them.
    void savePicture(const std::string& name) {
        if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES"))
            runtime.picture()->savePng(std::string(dir) + "/" + name + ".png");
    }

    std::shared_ptr<sproutfall::clipweaveView::ClipweaveView> root;
};

TEST_F(StageSelectViewTest, ItBuildsBehindTheLoadingImageShowsOnTheFourthUpdateAndTakesTouchesFromTheTwelfth) {
    // Taken before `enter()`, so that an input sent too early, while the screen is still being
    // built, would also be seen.
    const size_t before = logSize();
    enter();
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_EQ(root->gameLayer->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Image>(root->gameLayer->getChildAt(0))) << "the loading image";
    // Touches are held off while the loading image stands, and come back on the fourth update
    // together with the visible screen.
    EXPECT_FALSE(root->gameLayer->touchable());
    steps(2);
    EXPECT_FALSE(v->stageSelect);
    step();  // 3: the set-up, behind the hidden classic layer
    ASSERT_TRUE(v->stageSelect);
    EXPECT_EQ(root->gameLayer->numChildren(), 0);
    EXPECT_FALSE(root->flashLayer->visible());
    // `DrawComplete` must not be sent yet: the clip exists by now, but its layer is still hidden.
    EXPECT_THAT(inputs(before), IsEmpty());
    step();  // 4: the screen shows
    EXPECT_TRUE(root->flashLayer->visible());
    EXPECT_TRUE(root->gameLayer->touchable());
    ASSERT_EQ(root->gameLayer->numChildren(), 4);
    EXPECT_EQ(root->gameLayer->getChildAt(0), v->bgSprite);
    EXPECT_EQ(root->gameLayer->getChildAt(2), v->scrollList.stageSelectButtonClipLayer);
    EXPECT_EQ(root->gameLayer->getChildAt(3), v->scrollList.scrollBar);
    EXPECT_THAT(inputs(before), ElementsAre("DrawComplete"));
    // The count includes the four steps above: 4 + 7 = 11, one update short of the list being
    // ready.
    steps(7);  // 11
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::NotReady);
    EXPECT_FALSE(v->stageSelectButtons[0].button->enabled());
    step();  // 12
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Released);
    EXPECT_TRUE(v->stageSelectButtons[0].button->enabled());
}

TEST_F(StageSelectViewTest, TheBackKeyDuringTheLoadingImageAlreadyLeadsToTheTitle) {
    enter();
    step();
    // False means that the key was taken. After a single update the set-up has not run and there
    // is no screen clip, so the key handling cannot depend on it.
    EXPECT_FALSE(backKey());
    EXPECT_EQ(trace->back(), "start title");
    EXPECT_THAT(played(), ElementsAre("SysCancelSe"));
}

TEST_F(StageSelectViewTest, AFreshSaveListsOnlyTheTutorialRowThatCannotScroll) {
    auto v = show();
    ASSERT_EQ(v->stageSelectButtons.size(), 1u);
    EXPECT_THAT(pictures(*v, *v->stageSelectButtons[0].detailSprite),
                ElementsAre("star-none@16,6", "notice-icon@-10,-10", "button-detail0001@124,8",
                            "number-white-big0001@93.85,12"));
    // A single row is shorter than the pane, and the range is held at 0 instead of going negative.
    // 164 is the top edge of the pane and the rest position of the list.
    EXPECT_EQ(v->scrollList.scrollRange, 0);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164);
    // A drag moves nothing and shows neither the bar nor the arrows.
    down(240, 230);
    // This first move of 70 pixels already turns the touch into a swipe, and a swipe does not
    // scroll on its first move. The second move is the one that would scroll if there were a
    // range.
    move(240, 300);
    move(240, 400);
    step();
    EXPECT_FALSE(v->scrollList.scrollBar->visible());
    up(240, 400);
    steps(3);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164);
    EXPECT_FALSE(clipChild(*v, "scrollArrowUp").visible());
    EXPECT_FALSE(clipChild(*v, "scrollArrowDown").visible());
    EXPECT_FALSE(v->scrollList.scrollBar->visible());
}

TEST_F(StageSelectViewTest, EveryStageListedGivesTwentyEightRowsPlacedByRowWithTheLatestStageRowNearTheBottom) {
    everything();
    struct Row {
        SelectStage::Index latest;
        double y;
    };
    // The y is 164 less the distance scrolled. For stage 10 that distance is 665, seven rows of 95
    // pixels, which gives -501. The second endless stage rests at the far bound, 164 - 2180 =
    // -2016, and stage 2 is near enough to the start for the list to stay at its top.
    for (const Row& row : std::vector<Row>{{SelectStage::Stage10Scene, -501},
                                           {SelectStage::StageEndless2, 164 - 2180},
                                           {SelectStage::StageTutorial, 164},
                                           {SelectStage::Stage2Scene, 164}}) {
        record->stageInfo->setLatestStage(stage(row.latest));
        auto v = show();
        ASSERT_EQ(v->stageSelectButtons.size(), 28u);
        // The rows and margins take 2684 pixels and the pane shows 504 of them, from 164 to 668,
        // which leaves 2180 to scroll.
        EXPECT_EQ(v->scrollList.scrollRange, 2180);
        EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), row.y) << stage(row.latest).name();
    }
    auto v = view();
    for (size_t r = 0; r < v->stageSelectButtons.size(); ++r) {
        const auto& b = *v->stageSelectButtons[r].button;
        // The button of an endless row starts at 104 instead of 20, which leaves room on its left
        // for the leaderboard button at x 20.
        const bool endless =
            sproutfall::mission::SelectStageUtil::isEndless(*v->stageSelectButtons[r].data->selectStage);
        EXPECT_EQ(b.y(), 95.0 * r + 20) << r;
        EXPECT_EQ(b.x(), endless ? 104 : 20) << r;
    }
    // An extra stage shows its mark in place of a number.
    EXPECT_EQ(pictures(*v, *rowOf(*v, SelectStage::ExStage1Scene)->detailSprite)[5], "number-white-extra@88,12");
    // The leaderboard button remembered is the second endless stage's, on its row.
    ASSERT_TRUE(v->googlePlayButton);
    EXPECT_EQ(v->googlePlayButton->x(), 20);
    EXPECT_EQ(v->googlePlayButton->y(), rowOf(*v, SelectStage::StageEndless2)->button->y());
}

TEST_F(StageSelectViewTest, EachRowShowsItsStarsTimesCountsAndCaptions) {
    mark(SelectStage::StageTutorial, StageClearStatus::TutorialDone);
    clear(SelectStage::Stage1Scene);     // exactly on the target
    clear(SelectStage::Stage2Scene, 1);  // one second over
    record->stageInfo->setStageClear(stage(SelectStage::Stage3Scene), StageClearStatus::cleared(5));
    // Stage 4 is open and not played; the clears after it open the endless stage but stay
    // unlisted until stage 4 is cleared.
    for (int i = SelectStage::Stage5Scene; i <= SelectStage::Stage12Scene; ++i) clear(SelectStage::Index(i));
    mark(SelectStage::StageEndless, StageClearStatus::EndlessPlayed);  // left before its end
    auto v = show();
    const std::string t1 = std::to_string(targetOf(SelectStage::Stage1Scene));
    // The indexes used below count past the two time digits. A three-digit target would move the
    // star and the others by one, so the test stops here instead of reporting confusing
    // differences.
    ASSERT_EQ(t1.size(), 2u) << "the table below expects two-digit targets";
    // Builds the expected pictures of a number, last digit first, as the row adds them. The value
    // 45 with right 308 and cell 16 gives number-white-big0006@308,46 and then
    // number-white-big0005@292,46, each picture number being the digit plus one.
    auto digits = [](const std::string& prefix, int value, double right, double cell, double y) {
        std::vector<std::string> out;
        const std::string text = std::to_string(value);
        for (size_t i = 0; i < text.size(); ++i) {
            char at[64];
            std::snprintf(at, sizeof at, "%s%04d@%g,%g", prefix.c_str(), text[text.size() - 1 - i] - '0' + 1,
                          right - cell * double(i), y);
            out.push_back(at);
        }
        return out;
    };
    auto row = [&](SelectStage::Index s) {
        const auto* found = rowOf(*v, s);
        // A row that is missing gives eight filler strings, so the indexes below stay in range and
        // the test fails with a readable "no row" instead of reading past the end.
        return found ? pictures(*v, *found->detailSprite) : std::vector<std::string>(8, "no row");
    };
    auto concat = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const int32_t t2 = targetOf(SelectStage::Stage2Scene), t3 = targetOf(SelectStage::Stage3Scene);
    // The full order of a cleared row: best time, clear message, star, title cell, stage number
    // and target time. Cleared exactly on the target, the best time and the target show the same
    // value and the star is still gold.
    EXPECT_EQ(
        row(SelectStage::Stage1Scene),
        concat({digits("number-white-big", targetOf(SelectStage::Stage1Scene), 308, 16, 46),
                {"clear-message@17,60", "star-gold@16,6", "button-detail0002@124,8", "number-white-big0002@93.85,12"},
                digits("number-black", targetOf(SelectStage::Stage1Scene), 150, 11, 48)}));
    EXPECT_EQ(row(SelectStage::Stage2Scene)[3], "star-silver@16,6");
    // Compares just the last digit of the best time, one second above the target, so it also holds
    // if the added second carries into the tens.
    EXPECT_EQ(row(SelectStage::Stage2Scene)[0], digits("number-white-big", t2 + 1, 308, 16, 46)[0]);
    // A five-second clear shows at least two digits: 05.
    EXPECT_EQ(concat({{row(SelectStage::Stage3Scene)[0], row(SelectStage::Stage3Scene)[1]}}),
              (std::vector<std::string>{"number-white-big0006@308,46", "number-white-big0001@292,46"}));
    // Makes sure that the five seconds used above lie within the stage's target, whatever the
    // target table holds.
    EXPECT_LE(5, t3);
    // Stage 4 is open and not played yet.
    EXPECT_EQ(concat({{row(SelectStage::Stage4Scene)[0], row(SelectStage::Stage4Scene)[1],
                       row(SelectStage::Stage4Scene)[2]}}),
              (std::vector<std::string>{"number-white-big-empty@302,42", "star-none@16,6", "notice-icon@-10,-10"}));
    // No best yet: a single 0 and the caption after one digit.
    EXPECT_THAT(row(SelectStage::StageEndless),
                ElementsAre("number-white-big0001@14,46", "killCount-text@44,46", "button-detail0022@60,8"));
}

TEST_F(StageSelectViewTest, NumbersAreMadeOfDigitPicturesByAlignmentMinimumDigitsAndScale) {
    auto v = show();
    struct Row {
        int32_t value;
        TextTextureAlign::Index align;
        int minDigits;
        double cell, scale;
        std::vector<std::string> shown;
    };
    // The number is placed relative to x = 2. With Left, 0 padded to two digits spans 2 and 18.
    // With Right, the last digit of 120 stands on 2 and the others go left by 16. With Center, a
    // single digit lands at 2 + 13 * 0.9 / 2 = 7.85. A negative value shows one 0 whatever the
    // minimum, at 2 for Left and one cell further left, at -14, for Right.
    const std::vector<Row> rows = {
        {0, TextTextureAlign::Left, 2, 16, 1, {"number-white-big0001@18,10", "number-white-big0001@2,10"}},
        {-1, TextTextureAlign::Left, 3, 16, 1, {"number-white-big0001@2,10"}},
        {-1, TextTextureAlign::Right, 1, 16, 1, {"number-white-big0001@-14,10"}},
        {7, TextTextureAlign::Center, 1, 13, 0.9, {"number-white-big0008@7.85,10"}},
        {120,
         TextTextureAlign::Right,
         1,
         16,
         1,
         {"number-white-big0001@2,10", "number-white-big0003@-14,10", "number-white-big0002@-30,10"}},
    };
    for (const Row& row : rows) {
        auto sprite = platform::gpu::Sprite::create();
        v->scrollList.addChildrenAsNumbers(*sprite, "number-white-big", row.value,
                                           {row.align == TextTextureAlign::Center ? 2.0 : 2.0, 10}, row.cell, row.align,
                                           row.minDigits, row.scale);
        EXPECT_EQ(pictures(*v, *sprite), row.shown) << row.value;
    }
    // A family the atlas lacks draws nothing and throws nothing.
    auto sprite = platform::gpu::Sprite::create();
    // 42 would need two pictures, so an empty sprite proves that neither a blank image nor half of
    // the number is added.
    v->scrollList.addChildrenAsNumbers(*sprite, "number-green", 42, {0, 0}, 10);
    EXPECT_EQ(sprite->numChildren(), 0);
}

TEST_F(StageSelectViewTest, ASwipeStartsBeyondTenPixelsScrollsAndFlingsSlowingByAThirdOfAPixelAFrame) {
    everything();
    auto v = show();
    const size_t before = logSize();
    const auto& stage1 = *rowOf(*v, SelectStage::Stage1Scene);
    // Stage 1 is the second row: its button starts at 164 + 95 + 20 = 279, so a press at 320 lands
    // on it.
    down(240, 320);
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Pressed);
    EXPECT_EQ(stage1.detailSprite->x(), 4) << "the pressed look";
    // Both axes move by exactly 10, the largest distance that still counts as a tap; the limit is
    // crossed at 11, in the next move.
    move(250, 310);  // 10 along each axis: still a tap
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Pressed);
    move(240, 309);  // 11 up: a swipe, which does not scroll by itself
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Swiping);
    EXPECT_EQ(stage1.detailSprite->x(), 0);
    // The row and leaderboard buttons are disabled for the length of the swipe, so lifting the
    // finger over one of them does not press it.
    EXPECT_FALSE(stage1.button->enabled());
    EXPECT_FALSE(v->googlePlayButton->enabled());
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164);
    // Scrolling is measured from the previous move and not from the press: 309 to 304 moves the
    // list by 5, from 164 to 159, and the 11 pixels that started the swipe are not made up for.
    move(240, 304);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 159);
    step();
    // The bar has the same share of the pane as the pane has of the contents: 504 * 504 / 2684 is
    // about 94.6 pixels. The remaining 409.4 pixels are its way to travel, so 5 of 2180 scrolled
    // puts it about 0.94 below the top.
    const double barHeight = 504.0 * 504 / (2180 + 504);
    EXPECT_TRUE(v->scrollList.scrollBar->visible());
    EXPECT_NEAR(v->scrollList.scrollBar->height(), barHeight, 1e-9);
    EXPECT_NEAR(v->scrollList.scrollBar->y(), 164 + 5.0 / 2180 * (504 - barHeight), 1e-9);
    up(240, 304);
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::AutoScroll);
    EXPECT_TRUE(stage1.button->enabled());
    // The fling starts from the 5 pixels of the last move, even though a frame ran before the
    // release. The distance of each frame is recorded to see the slowing down.
    std::vector<double> moved;
    for (int i = 0; i < 18; ++i) {
        const double y = v->scrollList.stageSelectButtonLayer->y();
        step();
        moved.push_back(y - v->scrollList.stageSelectButtonLayer->y());
    }
    // Each frame is 0.3 shorter than the one before: 4.7, 4.4 and so on down to 0.2 on the
    // sixteenth, 39.2 pixels in total. One more 0.3 would turn the direction round, so the list
    // stops there and the next frames move nothing.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(moved[size_t(i)], 5 - 0.3 * (i + 1), 1e-9) << i;
    EXPECT_EQ(moved[16], 0);
    EXPECT_EQ(moved[17], 0);
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Released);
    EXPECT_FALSE(v->scrollList.scrollBar->visible());
    // Both arrows show because the list came to rest between its bounds, at about 119.8, with
    // contents left in both directions.
    EXPECT_TRUE(clipChild(*v, "scrollArrowUp").visible());
    EXPECT_TRUE(clipChild(*v, "scrollArrowDown").visible());
    EXPECT_THAT(inputs(before), IsEmpty()) << "the release of a swipe sends nothing";
}

TEST_F(StageSelectViewTest, DraggingPastABoundHoldsTheListThereWithTheBarInsideThePane) {
    everything();
    auto v = show();
    down(240, 320);
    // Uses up the move that turns the touch into a swipe, so that the next one, 60 pixels down,
    // really tries to pull the list past its top.
    move(240, 340);
    move(240, 400);  // down at the top
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164);
    step();
    EXPECT_EQ(v->scrollList.scrollBar->y(), 164);
    // The finger goes from 400 to -2500, which is 2900 pixels against a range of 2180, so the list
    // must stop at its far bound well before the drag ends.
    for (int y = 400; y > -2600; y -= 100) move(240, y);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164 - 2180);
    step();
    // The lower end of the bar meets the lower edge of the pane, 164 + 504 = 668, and does not
    // pass it.
    EXPECT_NEAR(v->scrollList.scrollBar->y() + v->scrollList.scrollBar->height(), 668, 1e-9);
    EXPECT_FALSE(clipChild(*v, "scrollArrowDown").visible());
    EXPECT_TRUE(clipChild(*v, "scrollArrowUp").visible());
    // A fling into the bound rests there.
    move(240, -2650);
    up(240, -2650);
    steps(5);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164 - 2180);
}

TEST_F(StageSelectViewTest, ATouchBegunOutsideThePaneLetsAFlingRunAndItsEndStopsIt) {
    everything();
    auto v = show();
    down(240, 500);
    move(240, 480);
    move(240, 460);
    up(240, 460);
    step();
    // The last move was 20 pixels, so the fling has far more than a few frames left. Without this
    // check a fling that had already run out would make the rest of the test meaningless.
    ASSERT_EQ(v->scrollList.scrollState, ScrollState::AutoScroll);
    down(240, 720);  // below the pane, on the footer
    const double y = v->scrollList.stageSelectButtonLayer->y();
    step();
    // A press outside the pane must not hold the list: the y still falls on the next frame. It is
    // the release that stops the fling, wherever it happens.
    EXPECT_LT(v->scrollList.stageSelectButtonLayer->y(), y);
    up(240, 720);
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Released);
}

TEST_F(StageSelectViewTest, ATapSendsTheRowsInputWithItsSound) {
    everything();
    auto v = show();
    struct Row {
        double x, y;
        std::string input, sound;
    };
    // At the top: the tutorial (done), stage 1 below it.
    for (const Row& row : std::vector<Row>{{200, 230, "ChangeStageSceneButton(StageTutorial)", "Button03Se"},
                                           {200, 320, "ChangeStageSceneButton(Stage1Scene)", "Button03Se"}}) {
        // Each case starts with a new visit, so that a change of scene caused by the tap before
        // has no effect on it. The sounds of the entry are cleared before the tap.
        enter();
        steps(12);
        runtime.recordedAudio().plays.clear();
        const size_t before = logSize();
        down(row.x, row.y);
        // The pointer slips by 6 and 8 pixels, less than the limit of 10 on each axis, so the
        // release still counts as a tap on the row.
        move(row.x + 6, row.y - 8);
        up(row.x + 6, row.y - 8);
        EXPECT_THAT(inputs(before), ElementsAre(row.input));
        EXPECT_THAT(played(), ElementsAre(row.sound));
    }
}

TEST_F(StageSelectViewTest, TheTutorialNotDoneLeadsToTheStoryAndTheLeaderboardButtonsOpenTheirBoards) {
    auto v = show();
    size_t before = logSize();
    // The same place sends `ChangeStageSceneButton` once the tutorial is done; on a fresh save it
    // sends `ToStory` with another sound.
    tap(200, 230);
    EXPECT_THAT(inputs(before), ElementsAre("ToStory"));
    EXPECT_THAT(played(), ElementsAre("Button01Se"));

    everything();
    record->stageInfo->setLatestStage(stage(SelectStage::StageEndless2));
    v = show();
    const auto* endless2 = rowOf(*v, SelectStage::StageEndless2);
    // Button positions are relative to the scrolled layer, so the layer's y has to be added to get
    // the place on the screen. The 40 moves the touch from the edge into the row.
    const double y = v->scrollList.stageSelectButtonLayer->y() + endless2->button->y() + 40;
    before = logSize();
    // x 80 lies left of 104, where the row's own button begins, and so hits the leaderboard
    // button.
    tap(80, y);
    EXPECT_THAT(inputs(before), ElementsAre("OpenGooglePlay(Endless2)"));
    EXPECT_EQ(trace->back(), std::string("showLeaderboards(") + "sproutfall.lb.0002)");
}

TEST_F(StageSelectViewTest, TheEntryCostDialogsAskConfirmAndWarnAndTheListRestsForEightUpdatesAfter) {
    everything();
    record->stageInfo->setLatestStage(stage(SelectStage::ExStage1Scene));
    // Exactly the price of 700, the smallest amount that opens the confirmation; with 699 the
    // warning comes instead.
    record->villageStatus->currentLiter = 700;
    auto v = show();
    const double y =
        v->scrollList.stageSelectButtonLayer->y() + rowOf(*v, SelectStage::ExStage1Scene)->button->y() + 40;
    tap(200, y);
    ASSERT_EQ(root->flashLayer->numChildren(), 2) << "the screen clip and the confirmation";
    // The list lies under the dialog, so its touches are switched off while the dialog is open.
    // Otherwise a tap on a dialog button could also reach a row.
    EXPECT_FALSE(root->gameLayer->touchable());
    step();
    savePicture("stage-select-ex-stage-dialog");
    auto& dialog = dynamic_cast<platform::classic::MovieClip&>(*root->flashLayer->getChildAt(1));
    EXPECT_EQ(dialog.child<platform::gpu::TextField>("titleText").text(), "需要消費貨幣");
    EXPECT_EQ(dialog.child<platform::gpu::TextField>("explainText").text(),
              "要挑戰這個關卡\n700就會消耗貨幣。\n現在700貨幣已持有。");
    EXPECT_EQ(dialog.child<platform::gpu::TextField>("button1.buttonSprite.labelText").text(), "OK");
    EXPECT_EQ(dialog.child<platform::gpu::TextField>("button2.buttonSprite.labelText").text(), "やめる");

    // "やめる": nothing paid, and the list rests until the eighth update.
    const size_t before = logSize();
    auto& cancel = dialog.child<platform::classic::MovieClip>("button2");
    // `getBounds(nullptr)` gives the area in stage coordinates, which the pointer helpers expect.
    // It is kept as a value, because the tap closes the dialog and `dialog` and `cancel` must not
    // be used after that.
    const auto b = cancel.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_THAT(inputs(before), ElementsAre("CloseNeedToConsumptionLiter"));
    EXPECT_EQ(root->flashLayer->numChildren(), 1);
    EXPECT_TRUE(root->gameLayer->touchable());
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::NotReady);
    // The counter goes back to 4 and not to 0, as the screen is already built. From there the
    // usual twelfth update is 8 away, so seven steps are too few and the eighth makes the list
    // ready.
    EXPECT_EQ(v->scrollList.frameCount, 4);
    steps(7);
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::NotReady);
    step();
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Released);

    // "OK" pays and leads into the battle loading.
    tap(200, y);
    auto& again = dynamic_cast<platform::classic::MovieClip&>(*root->flashLayer->getChildAt(1));
    const auto ok = again.child<platform::classic::MovieClip>("button1").getBounds(nullptr);
    runtime.recordedAudio().plays.clear();
    tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    EXPECT_EQ(trace->back(), "start battleReady ExStage1Scene");
    // The price is taken when "OK" is pressed: 700 - 700 = 0. Opening the dialog and cancelling it
    // left the money as it was, or this second confirmation could not have come up.
    EXPECT_EQ(record->villageStatus->currentLiter, 0);
    EXPECT_THAT(played(), ElementsAre("Button03Se"));
}

TEST_F(StageSelectViewTest, OneCoinShortTheRowOpensTheWarningWhoseButtonRestsTheList) {
    everything();
    record->stageInfo->setLatestStage(stage(SelectStage::StageEndless2));
    record->villageStatus->currentLiter = 699;
    auto v = show();
    const double y =
        v->scrollList.stageSelectButtonLayer->y() + rowOf(*v, SelectStage::StageEndless2)->button->y() + 40;
    tap(300, y);
    ASSERT_EQ(root->flashLayer->numChildren(), 2);
    auto& dialog = dynamic_cast<platform::classic::MovieClip&>(*root->flashLayer->getChildAt(1));
    EXPECT_EQ(dialog.className(), "SimpleDialogAsset");
    EXPECT_EQ(dialog.child<platform::gpu::TextField>("explainText").text(),
              "要挑戰這個關卡\n700就會消耗貨幣。\n現在699貨幣已持有。");
    const auto ok = dialog.child<platform::classic::MovieClip>("confirmButton").getBounds(nullptr);
    const size_t before = logSize();
    tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    EXPECT_THAT(inputs(before), ElementsAre("CloseNeedToConsumptionLiter"));
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::NotReady);
    // The warning has a single button and takes nothing; closing it sends the same input as
    // cancelling the confirmation does.
    EXPECT_EQ(record->villageStatus->currentLiter, 699);
}

TEST_F(StageSelectViewTest, TheReviewPromptOpensFirstAndTheChangeNoticeOverItEachButtonSendingItsInput) {
    // Clearing stage 20 brings up the review prompt, and the flag set to false brings up the
    // change notice. Both are set before `show()`, so the two dialogs open during the same
    // start-up.
    record->stageInfo->setStageClear(stage(SelectStage::Stage20Scene), StageClearStatus::cleared(100));
    record->descriptionOfChangeDisplay = false;
    auto v = show();
    // Index 0 is the screen clip, 1 the review prompt and 2 the change notice. The later dialog
    // lies on top and takes the touches, which is why it is closed first below; the prompt keeps
    // index 1 after that.
    ASSERT_EQ(root->flashLayer->numChildren(), 3);
    savePicture("stage-select-change-notice");
    auto dialogAt = [this](int i) -> platform::classic::MovieClip& {
        return dynamic_cast<platform::classic::MovieClip&>(*root->flashLayer->getChildAt(i));
    };
    // The bounds are read on each press, so the helper works for either dialog and wherever its
    // button stands.
    auto press = [this](platform::classic::MovieClip& dialog, const std::string& button) {
        const auto b = dialog.child<platform::classic::MovieClip>(button).getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    };
    auto text = [](platform::classic::MovieClip& dialog, const std::string& path) {
        return dialog.child<platform::gpu::TextField>(path).text();
    };
    EXPECT_EQ(text(dialogAt(2), "titleText"), "操作變更提醒");
    EXPECT_EQ(text(dialogAt(2), "explainText"), "手榴弾的使用方法已變更。\n按住角色向上方滑動\n即可投擲");
    size_t before = logSize();
    press(dialogAt(2), "confirmButton");
    EXPECT_THAT(inputs(before), ElementsAre("CloseDescriptionOfChange"));
    step();
    savePicture("stage-select-review-prompt");
    EXPECT_EQ(text(dialogAt(1), "titleText"), "恭喜通關");
    EXPECT_EQ(text(dialogAt(1), "explainText"), "如果感興趣的話\n請評論");
    EXPECT_EQ(text(dialogAt(1), "button1.buttonSprite.labelText"), "現在不行");
    before = logSize();
    // The second button goes to the review page, while the first one, whose label is checked
    // above, declines. Besides sending its input, it must close the prompt and give the list its
    // touches back.
    press(dialogAt(1), "button2");
    EXPECT_THAT(inputs(before), ElementsAre("JumpToReview"));
    EXPECT_THAT(runtime.openedUrls, ElementsAre(top->globalStatus->reviewUrlString));
    EXPECT_EQ(root->flashLayer->numChildren(), 1);
    EXPECT_TRUE(root->gameLayer->touchable());
}

TEST_F(StageSelectViewTest, TheAtlasHoldsEveryPictureTheRowsAskForAndOneTitleCellPerStage) {
    auto v = show();
    for (const char* name :
         {View::ATLAS_BUTTON_NORMAL_UP, View::ATLAS_BUTTON_NORMAL_DOWN, View::ATLAS_BUTTON_TUTORIAL_UP,
          View::ATLAS_BUTTON_TUTORIAL_DOWN, View::ATLAS_BUTTON_EXTRA_UP, View::ATLAS_BUTTON_EXTRA_DOWN,
          View::ATLAS_BUTTON_GP_UP, View::ATLAS_BUTTON_GP_DOWN, View::ATLAS_KILLCOUNT, View::ATLAS_CLEAR,
          View::ATLAS_STAR_NONE, View::ATLAS_STAR_SILVER, View::ATLAS_STAR_GOLD, View::ATLAS_NUM_WHITE_BIG_EMPTY,
          View::ATLAS_NUM_WHITE_EXTRA, sproutfall::ui::ScrollingList::ATLAS_SCROLLBAR, View::ATLAS_NOTICE})
        EXPECT_TRUE(v->scrollList.atlas->getTexture(name)) << name;
    for (const char* family :
         {View::ATLAS_NUM_WHITE_BIG, View::ATLAS_NUM_WHITE, View::ATLAS_NUM_BLACK, View::ATLAS_NUM_RED})
        for (int digit = 1; digit <= 10; ++digit)
            EXPECT_TRUE(v->scrollList.atlas->getTexture(sproutfall::ui::ScrollingList::numbered(family, digit)))
                << family << digit;
    const auto cells = v->scrollList.atlas->getNames(sproutfall::ui::ScrollingList::ATLAS_DETAIL);
    ASSERT_EQ(cells.size(), 28u);
    EXPECT_EQ(cells.front(), "button-detail0001");
    auto last = v->scrollList.atlas->getTexture("button-detail0028");
    // The title cells lie in a grid of four columns, 230 by 60 pixels apart, starting at 4,294.
    // Cell 28 has index 27 = 6 * 4 + 3, so it is in column 3 of row 6, at 694,654. An extra or
    // missing cell would shift this one.
    EXPECT_EQ(last->region().x, 4 + 230 * 3);
    EXPECT_EQ(last->region().y, 294 + 60 * 6);
    EXPECT_EQ(last->width(), 223);
    EXPECT_EQ(last->height(), 58);
}

TEST_F(StageSelectViewTest, TheBackKeyOverADialogClosesItAndLeavesAndTheEndLeavesTheLayersEmpty) {
    leaveView = sproutfall::context::ViewSceneKind::of(sproutfall::context::ViewSceneKind::Blank);
    top->bgAnimation->presetArea({0, 0, 480, 800});
    record->stageInfo->setStageClear(stage(SelectStage::Stage20Scene), StageClearStatus::cleared(100));
    auto v = show();
    ASSERT_EQ(root->flashLayer->numChildren(), 2) << "the review prompt";
    // A single key press does both: it closes the dialog and leaves for the title. It is not first
    // used up by the dialog.
    EXPECT_FALSE(backKey());
    EXPECT_EQ(trace->back(), "start title");
    EXPECT_EQ(root->flashLayer->numChildren(), 0);
    EXPECT_EQ(root->gameLayer->numChildren(), 0);
    // The open dialog had switched this layer's touches off and the start-up had hidden the other
    // layer. Both layers outlive the scene, so they have to be given back in their normal state or
    // the next screen would not react or not show.
    EXPECT_TRUE(root->gameLayer->touchable());
    EXPECT_TRUE(root->flashLayer->visible());
    EXPECT_FALSE(root->gameLayer->hasEventListener(platform::gpu::TouchEvent::TOUCH));
    // The menu background goes on to the next menu.
    EXPECT_TRUE(top->bgAnimation->isAvailable());
    EXPECT_FALSE(top->bgAnimation->getSprite()->isDisposed());
    // The dialog went with the screen: the key no longer reaches it.
    EXPECT_TRUE(backKey());
}

TEST_F(StageSelectViewTest, ThePowerUpAndChallengeButtonsActOnPressTheBackAndOptionsButtonsOnRelease) {
    struct Row {
        double x, y;
        std::string onPress, onRelease;
    };
    // An empty string stands for no input at that moment. The log position is taken again between
    // press and release, so an input sent at the wrong one of the two fails the test.
    for (const Row& row : std::vector<Row>{{135, 742, "ChangePowerUpSceneButton", ""},
                                           {345, 742, "ChangeChallengeSelectSceneButton", ""},
                                           {62, 62, "", "ChangeTitleSceneButton"},
                                           {418, 62, "", "ChangeGameOptionSceneButton"}}) {
        show();
        size_t before = logSize();
        down(row.x, row.y);
        std::vector<std::string> expected;
        if (!row.onPress.empty()) expected.push_back(row.onPress);
        EXPECT_EQ(inputs(before), expected) << row.x;
        before = logSize();
        up(row.x, row.y);
        expected.clear();
        if (!row.onRelease.empty()) expected.push_back(row.onRelease);
        EXPECT_EQ(inputs(before), expected) << row.x;
    }
}

TEST_F(StageSelectViewTest, TheBadgesCountUpgradesToBuyAndRewardsToClaim) {
    record->villageStatus->currentLiter = 100000;
    using sproutfall::scene::challenge::date::ChallengeListDateKind;
    using sproutfall::scene::challenge::date::ChallengeListKind2;
    const auto condition = ChallengeListDateKind::of(ChallengeListDateKind::Condition);
    // Two challenges have their condition met and one of these is also marked `Pay`, which leaves
    // 2 - 1 = 1 reward for the badge to count.
    record->challengeList->setTrue(ChallengeListKind2::of(ChallengeListKind2::TomatoKiller), condition);
    record->challengeList->setTrue(ChallengeListKind2::of(ChallengeListKind2::OnceBonus), condition);
    record->challengeList->setTrue(ChallengeListKind2::of(ChallengeListKind2::OnceBonus),
                                   ChallengeListDateKind::of(ChallengeListDateKind::Pay));
    auto v = show();
    // The expected number is asked from the save itself, so the test goes on working when prices
    // or upgrades change. The shadow text must show the same number as the text above it.
    const std::string upgrades = std::to_string(record->villageStatus->checkAndCountNotice());
    EXPECT_TRUE(clipChild(*v, "powerUpNoticeIcon").visible());
    EXPECT_TRUE(clipChild(*v, "powerButton.brightEffect").visible());
    EXPECT_EQ(v->stageSelect->child<platform::gpu::TextField>("powerUpNoticeIcon.numText").text(), upgrades);
    EXPECT_EQ(v->stageSelect->child<platform::gpu::TextField>("powerUpNoticeIcon.numShadowText").text(), upgrades);
    EXPECT_TRUE(clipChild(*v, "challengeNoticeIcon").visible());
    EXPECT_EQ(v->stageSelect->child<platform::gpu::TextField>("challengeNoticeIcon.numText").text(), "1");
    EXPECT_EQ(v->stageSelect->child<platform::gpu::TextField>("challengeNoticeIcon.numText").format().font,
              "RocknRoll Regular");

    // With no money there is no upgrade to buy, and with the second reward also marked `Pay` there
    // is none left to claim. Both counts are 0, and the badges are then hidden instead of showing
    // a 0.
    record->villageStatus->currentLiter = 0;
    record->challengeList->setTrue(ChallengeListKind2::of(ChallengeListKind2::TomatoKiller),
                                   ChallengeListDateKind::of(ChallengeListDateKind::Pay));
    // The badges are checked on a new visit, as they are filled in from the save when the screen
    // is set up.
    v = show();
    EXPECT_FALSE(clipChild(*v, "powerUpNoticeIcon").visible());
    EXPECT_FALSE(clipChild(*v, "powerButton.brightEffect").visible());
    EXPECT_FALSE(clipChild(*v, "challengeNoticeIcon").visible());
    EXPECT_FALSE(clipChild(*v, "challengeButton.brightEffect").visible());
}

TEST_F(StageSelectViewTest, PicturesOfTheListAtTheTopAndScrolled) {
    everything();
    record->stageInfo->setStageClear(stage(SelectStage::Stage4Scene), StageClearStatus::cleared(5));
    record->villageStatus->currentLiter = 5000;
    auto v = show();
    step();
    savePicture("stage-select-top");
    // The title cells stand on the rows: the second row's plate shows dark ink over its cream.
    auto picture = runtime.picture();
    int ink = 0;
    // Scans 210 pixels of one line through the second row, which starts at 279. A pixel counts as
    // ink when its red is below 120 and its green below 100, and more than 10 are needed, so a few
    // stray dark pixels do not pass for a title.
    for (int x = 190; x < 400; ++x) {
        const uint32_t p = picture->getPixel32(x, 300);
        if (((p >> 16) & 0xFF) < 120 && ((p >> 8) & 0xFF) < 100) ++ink;
    }
    EXPECT_GT(ink, 10);
    down(240, 600);
    // Small steps like those of a finger. The moves to 590 and 580 only get the swipe going; the
    // 28 moves from 570 to 300 scroll 10 pixels each, taking the list from 164 to -116.
    for (int y = 590; y >= 300; y -= 10) move(240, y);
    up(240, 300);
    steps(3);
    savePicture("stage-select-scrolled");
    // The drag alone gets the list below -100, and the three frames of fling carry it about 28
    // pixels further.
    EXPECT_LT(v->scrollList.stageSelectButtonLayer->y(), -100);
}

}  // namespace
