// The title in the whole game on the fake runtime, reached along the start road: its music, its
// version text and build label, the sound and input of each button, the logo links' save before
// the page opens, the way back from the options, and the debug panel of development builds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "lattix/util/TypeName.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/extensions/Velmora.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/StartRoadFixture.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/system/Backtrack.h"
#include "sproutfall/scene/title/TitleScene.h"
#include "sproutfall/scene/title/TitleSceneClipweaveView.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall;
using mission::StageClearStatus;
using scene::challenge::date::ChallengeListKind2;
using scene::stageSelect::SelectStage;
using scene::title::TitleSceneClipweaveView;
using ::testing::ElementsAre;
using util::SeKind;

namespace {

// The save folder, noting how many pages had been opened at each write.
class NotingFiles : public fakes::FakeSaveFileSystem {
public:
    // Keeps a reference and no copy, so each write sees the current number of opened pages. The
    // list must outlive this object.
    explicit NotingFiles(const std::vector<std::string>& urls) : urls_(urls) {}
    void writeSynced(const std::string& name, const std::string& content) override {
        // The count is taken before the write is passed on, one entry per write in the order of
        // the writes.
        pagesOpenAtWrite.push_back(urls_.size());
        FakeSaveFileSystem::writeSynced(name, content);
    }
    std::vector<size_t> pagesOpenAtWrite;

private:
    const std::vector<std::string>& urls_;
};

// Runs the whole game up to the title and reads the results from outside: the sounds played, the
// logged inputs and the save data. The helpers look up the current view and the current save data
// at each call, so they stay right after a scene change or after the save data has been replaced.
class TitleSceneTest : public menus_test::StartRoadFixture {
protected:
    void toTitle() {
        start();
        skipToTitle();
    }
    std::shared_ptr<TitleSceneClipweaveView> titleView() {
        // Null while another scene is showing. button and press use the result directly, so they
        // may be called only on the title.
        return std::dynamic_pointer_cast<TitleSceneClipweaveView>(view->currentScene());
    }
    platform::classic::MovieClip& button(const std::string& name) {
        return titleView()->titleClip->child<platform::classic::MovieClip>(name);
    }
    void press(const std::string& name) { tap(button(name)); }
    int plays(SeKind::Index kind) {
        const auto all = played();
        // Counts over everything played so far, music included, so a test that expects a number
        // must allow for earlier sounds.
        return int(std::count(all.begin(), all.end(), SeKind::soundOf(SeKind::of(kind))));
    }
    std::optional<int32_t> clearTime(SelectStage::Index stage) {
        // Empty when the status holds no time. The path starts from globalStatus because the debug
        // panel's RESET puts a new save data object there.
        return StageClearStatus::clearTime(
            top->globalStatus->saveData->stageInfo->getStageStatus(SelectStage::of(stage))->clearStatus);
    }
    std::string statusName(SelectStage::Index stage) {
        auto status = top->globalStatus->saveData->stageInfo->getStageStatus(SelectStage::of(stage))->clearStatus;
        // A stage with no clear status has a null pointer here, reported as "None".
        return status ? status->name() : "None";
    }
    void restart() {
        // The top is disposed while it still exists, then its last reference here is dropped, and
        // the pool is drained at the end. This lets one test start the game several times.
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
    }
};

TEST_F(TitleSceneTest, PlaysTheBattleTrackShowsTheVersionAndKeepsTheIdHidden) {
    toTitle();
    auto titles = clipsOnClassicLayer(TitleSceneClipweaveView::TITLE_CLIP);
    ASSERT_EQ(titles.size(), 1u);
    const auto& version = titles[0]->child<platform::gpu::TextField>("versionText");
    EXPECT_EQ(version.text(), "Version." + util::ApplicationUtil::getVersion());
    // The taller of the box and the text counts, and it must end at 792 or above.
    EXPECT_LE(version.y() + std::max(version.boxHeight(), version.textHeight()), 800 - 8) << "at the bottom edge";
    // The field must exist in the clip, since it is looked up by name; it is only hidden.
    EXPECT_FALSE(titles[0]->child<platform::gpu::TextField>("idText").visible());
    EXPECT_EQ(plays(SeKind::BgmBattle), 1);
    EXPECT_TRUE(extensions::Velmora::isStarted);
}

TEST_F(TitleSceneTest, OnlyBuildsOtherThanTheReleaseShowTheirKindInLargeBlueLetters) {
    const std::vector<std::pair<config::BuildKind::Index, std::string>> table = {
        {config::BuildKind::Release, ""},
        {config::BuildKind::Debug, "Debug Mode!!"},
        {config::BuildKind::Beta, "Beta Mode!!"}};
    for (const auto& [kind, label] : table) {
        // Set before the game starts, so the title is built with this kind.
        config->buildKind = kind;
        toTitle();
        std::vector<const platform::gpu::TextField*> labels;
        auto& clip = *titleView()->titleClip;
        // The label is a text field inside a sprite that is itself a child of the title clip,
        // hence the search two levels deep. It is recognised by its ending, so a label with the
        // wrong first word is still found and then fails the comparison below.
        for (int i = 0; i < clip.numChildren(); ++i)
            if (auto* sprite = dynamic_cast<platform::gpu::Sprite*>(clip.getChildAt(i).get()))
                for (int j = 0; j < sprite->numChildren(); ++j)
                    if (auto* text = dynamic_cast<const platform::gpu::TextField*>(sprite->getChildAt(j).get()))
                        if (text->text().ends_with(" Mode!!")) {
                            labels.push_back(text);
                            EXPECT_DOUBLE_EQ(sprite->x(), 80);
                            EXPECT_DOUBLE_EQ(sprite->y(), 500);
                            EXPECT_DOUBLE_EQ(sprite->scaleX(), 5);
                            // The enlarged label must not take taps meant for the buttons under
                            // it.
                            EXPECT_FALSE(sprite->touchable());
                            EXPECT_EQ(text->format().color, 0x0000FFu);
                        }
        EXPECT_EQ(labels.size(), label.empty() ? 0u : 1u) << label;
        // The release has no label to compare.
        if (!labels.empty()) {
            EXPECT_EQ(labels[0]->text(), label);
        }
        // The next kind needs a fresh game, as the title already built would keep the old label.
        restart();
    }
}

TEST_F(TitleSceneTest, EachButtonPlaysItsOwnSoundAndSendsItsInput) {
    toTitle();
    // A sound the logic asked for in the same frame does not silence a button's.
    top->soundManager->seRequest(SeKind::of(SeKind::Button01));
    press("configButton");
    // One from the request above and one from the button itself.
    EXPECT_EQ(plays(SeKind::Button01), 2);
    EXPECT_EQ(loggedCount("Instant(ChangeGameOptionSceneButton)"), 1);
    ASSERT_EQ(scene(), "[object GameOptionScene]");
    // The options put the title back with a new title scene made by its name.
    auto stack = std::dynamic_pointer_cast<scene::system::Backtrack>(top->backtrack);
    // The way back is kept as a type name and not as a scene object, so returning creates a new
    // title.
    ASSERT_EQ(stack->scenes.size(), 1u);
    EXPECT_EQ(stack->scenes[0], lattix::util::typeName<scene::title::TitleScene>());
    // The options remember the title's track as their own music.
    EXPECT_EQ(top->soundManager->getOptionBgm().name(), "BgmBattle");
    // False means that the scene took the key. Here the options use it to go back, which also
    // removes the name from the stack.
    EXPECT_FALSE(backKey());
    ASSERT_EQ(scene(), "[object TitleScene]");
    EXPECT_TRUE(stack->scenes.empty());

    step();  // the new title's view
    press("tapToStart");
    EXPECT_EQ(plays(SeKind::Hit01), 1);
    EXPECT_EQ(loggedCount("Instant(ChangeStageSelectSceneButton)"), 1);
    EXPECT_EQ(scene(), "[object StageSelectScene]");
}

TEST_F(TitleSceneTest, TheLogoLinksMeetTheirChallengeAndSaveBeforeThePageOpens) {
    auto noting = std::make_shared<NotingFiles>(runtime.openedUrls);
    // The folder must be swapped before toTitle, because the game is started there.
    files = noting;
    toTitle();
    // Starting the game may already have written or opened something, so the checks below work
    // with differences.
    const int writesBefore = saveWrites();
    const size_t pagesBefore = runtime.openedUrls.size();
    press("logoMireButton");
    press("logoQuillmarkButton");
    press("logoMireButton");  // again: the same flag, saved and opened again
    EXPECT_EQ(plays(SeKind::Button01), 3);
    EXPECT_THAT(runtime.openedUrls,
                ElementsAre(Resolver::MireluneTopUrl, Resolver::QuillmarkTopUrl, Resolver::MireluneTopUrl));
    // One write for each press, including the repeated one whose flag was already set.
    EXPECT_EQ(saveWrites() - writesBefore, 3);
    // Each write came before its page was opened.
    const std::vector<size_t> atWrites(noting->pagesOpenAtWrite.end() - 3, noting->pagesOpenAtWrite.end());
    // With no page opened before, the counts are 0, 1, 2. Opening the page ahead of the save would
    // give 1, 2, 3.
    EXPECT_THAT(atWrites, ElementsAre(pagesBefore, pagesBefore + 1, pagesBefore + 2));
    auto& challenges = *top->globalStatus->saveData->challengeList;
    EXPECT_TRUE(challenges.get(ChallengeListKind2::of(ChallengeListKind2::MireluneShift))->conditionFlag);
    EXPECT_TRUE(challenges.get(ChallengeListKind2::of(ChallengeListKind2::QuillmarkShift))->conditionFlag);
    EXPECT_EQ(loggedCount("Instant(OpenMirelune)"), 2);
}

TEST_F(TitleSceneTest, TheDebugPanelRewritesTheProgressInMemoryAndSavesNothing) {
    config->buildKind = config::BuildKind::Debug;
    // The tests that look for the panel set both this and the debug build kind, before the title
    // is built.
    config->debugButtonDisplay = true;
    toTitle();
    auto panel = titleView()->debugPanel;
    ASSERT_TRUE(panel);
    std::vector<debugpanel::controls::PushButton*> buttons;
    // The layer must hold nothing but push buttons: the cast gives null for other children, and
    // the next loop asks each entry for its label.
    for (int i = 0; i < panel->uiLayer->numChildren(); ++i)
        buttons.push_back(dynamic_cast<debugpanel::controls::PushButton*>(panel->uiLayer->getChildAt(i).get()));
    std::vector<std::string> labels;
    for (auto* b : buttons) labels.push_back(b->label());
    // The order matters as well as the words, since the taps below pick the buttons by index.
    ASSERT_THAT(labels, ElementsAre("RESET", "5 STAGE CLEAR", "19 STAGE CLEAR", "ALL CLEAR", "+30 : OFF"));
    const int writes = saveWrites();
    // Holds on to the present record, so it can still be compared after RESET has put another in
    // its place.
    const auto record = top->globalStatus->saveData;

    // A better time already held survives.
    record->stageInfo->setStageClear(SelectStage::of(SelectStage::Stage2Scene), StageClearStatus::cleared(50));
    tap(*buttons[1]);
    EXPECT_EQ(statusName(SelectStage::StageTutorial), "TutorialDone");
    // The times rise by 10 per stage from 70 for stage 1, which gives 110 for stage 5. Stage 2
    // would get 80, but the 50 set above is lower and stays.
    EXPECT_EQ(clearTime(SelectStage::Stage1Scene), 70);
    EXPECT_EQ(clearTime(SelectStage::Stage2Scene), 50);
    EXPECT_EQ(clearTime(SelectStage::Stage5Scene), 110);
    EXPECT_EQ(statusName(SelectStage::Stage6Scene), "None");

    tap(*buttons[2]);
    // Stages 6 to 10 are checked at both ends and share one time. From stage 11 the steps of 10
    // begin again at 70, so stage 19 gets 150.
    EXPECT_EQ(clearTime(SelectStage::Stage6Scene), 99);
    EXPECT_EQ(clearTime(SelectStage::Stage10Scene), 99);
    EXPECT_EQ(clearTime(SelectStage::Stage11Scene), 70);
    EXPECT_EQ(clearTime(SelectStage::Stage19Scene), 150);
    EXPECT_EQ(statusName(SelectStage::Stage20Scene), "None");
    EXPECT_EQ(statusName(SelectStage::StageEndless), "EndlessPlayed");
    // The second endless stage is left for ALL CLEAR.
    EXPECT_EQ(statusName(SelectStage::StageEndless2), "None");

    tap(*buttons[3]);
    // Continues the row that began at stage 11: 70 plus nine steps of 10. The extra stages start
    // their own row at 70.
    EXPECT_EQ(clearTime(SelectStage::Stage20Scene), 160);
    EXPECT_EQ(clearTime(SelectStage::ExStage1Scene), 70);
    EXPECT_EQ(clearTime(SelectStage::ExStage5Scene), 110);
    EXPECT_EQ(statusName(SelectStage::StageEndless2), "EndlessPlayed");

    // Marks the old record with values that RESET has to carry over into the new one.
    record->userId = "U-3";
    record->servertime = "99";
    tap(*buttons[0]);
    const auto fresh = top->globalStatus->saveData;
    // RESET replaces the object instead of emptying it, so a pointer taken earlier still shows the
    // old progress.
    EXPECT_NE(fresh, record);
    EXPECT_EQ(fresh->uuid, record->uuid);
    EXPECT_EQ(fresh->userId, "U-3");
    EXPECT_EQ(fresh->servertime, "99");
    // From here on the fields are back at their starting values, while the ids and the server time
    // above were kept.
    EXPECT_FALSE(fresh->descriptionOfChangeDisplay);
    EXPECT_TRUE(fresh->seOn && fresh->bgmOn);
    EXPECT_EQ(statusName(SelectStage::Stage1Scene), "None");
    EXPECT_EQ(fresh->challengeList->endlessStageHunt, -1);

    // This button flips a flag in the config, and its label follows in both directions.
    tap(*buttons[4]);
    EXPECT_TRUE(config->cheatKillCount);
    EXPECT_EQ(buttons[4]->label(), "+30 : ON");
    tap(*buttons[4]);
    EXPECT_FALSE(config->cheatKillCount);
    EXPECT_EQ(buttons[4]->label(), "+30 : OFF");
    // Compared at the very end, so it covers all five buttons.
    EXPECT_EQ(saveWrites(), writes);
}

TEST_F(TitleSceneTest, LeavingTheTitleTakesEverythingOffTheClassicLayer) {
    config->buildKind = config::BuildKind::Debug;
    config->debugButtonDisplay = true;
    toTitle();
    // At least the title clip and the debug panel. Without this check the comparison after the
    // change could pass on an empty layer.
    ASSERT_GE(classicLayer().numChildren(), 2);
    // Changes from the title to another title, so anything the first one failed to remove would
    // appear as an extra child next to the second one's two.
    top->logic->changeState(
        scene::SceneRegistry::instance().makeScene(lattix::util::typeName<scene::title::TitleScene>()), LATTIX_POS);
    // A new title: one title clip and one panel again, nothing left of the first.
    EXPECT_EQ(clipsOnClassicLayer(TitleSceneClipweaveView::TITLE_CLIP).size(), 1u);
    EXPECT_EQ(classicLayer().numChildren(), 2);
    // The title takes no back key: the platform's own handling stays.
    EXPECT_TRUE(backKey());
}

}  // namespace
