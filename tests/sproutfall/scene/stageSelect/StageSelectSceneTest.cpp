// The stage select scene over a recording view: what each start brings up to date, saves and
// reports, in which order; the entry cost of the paid stages; where each input leads; and the
// back-navigation stack on the way to the options and the title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "fakes/FakeView.h"
#include "fakes/RecordingStageSelectView.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battleReady/BattleReady.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/OpenGooglePlayFor.h"
#include "sproutfall/scene/stageSelect/StageSelectFixture.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneInput.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/SeKind.h"

namespace {

using lattix::util::EnumValue;
using sproutfall::context::CommonInput;
using sproutfall::scene::challenge::date::ChallengeListKind2;
using sproutfall::scene::stageSelect::OpenGooglePlayFor;
using sproutfall::scene::stageSelect::StageSelectSceneInput;
using sproutfall::scene::system::Backtrack;
using sproutfall::util::SeKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Input = StageSelectSceneInput;
using stage_select_test::SelectStage;
using stage_select_test::StageClearStatus;
using stage_select_test::StageSelectScene;

// The recording view, the save hook, the probe scenes and the game service write to the one trace
// of the fixture, so a single ElementsAre checks the order across them as well as the calls
// themselves.
class StageSelectSceneTest : public stage_select_test::StageSelectFixture {
protected:
    void SetUp() override {
        StageSelectFixture::SetUp();
        // Only the stage select's kind gets a recording view; any other kind gets null. The view
        // shares the trace, so its notices line up with saves and reports.
        view->sceneFor = [this](const EnumValue& kind) -> std::shared_ptr<sproutfall::context::ViewSceneOrder> {
            if (kind.index() != sproutfall::context::ViewSceneKind::StageSelect) return nullptr;
            return std::make_shared<fakes::RecordingStageSelectView>(trace);
        };
        config->view = [this] { return view; };
        // Takes a picture of the state at the moment of saving. The text shows whether the music
        // was already chosen and the challenge flags already set, which a check after the start
        // could not tell. The hook reads top and record when it runs, so it may be installed
        // before start() fills record.
        saves->onSave = [this](const sproutfall::save::SaveData&) {
            trace->push_back("save, music " + top->soundManager->bgmReproduced().name() + ", FirstPowerUp " +
                             (met(ChallengeListKind2::FirstPowerUp) ? "met" : "not met"));
        };
        start();
    }
    // Sends an input the way the view would, through its hook, so it reaches whichever scene is
    // current. A test has to call enter() first for the stage select to hear it.
    void input(const EnumValue& value) { view->hook->viewInput(value, LATTIX_POS); }
    // A kind that has no entry in the record's map counts as not met, the same as an entry whose
    // flag is false.
    bool met(ChallengeListKind2::Index kind) {
        auto* found = record->challengeList->map.find(ChallengeListKind2::of(kind));
        return found && (*found)->conditionFlag;
    }
    // Names come out in the map's own order, and the tests compare whole lists. An expected list
    // must therefore follow that order, and a flag set by mistake fails the test just as a missing
    // one does.
    std::vector<std::string> metKinds() {
        std::vector<std::string> out;
        for (const auto& [index, entry] : record->challengeList->map)
            if (entry.value->conditionFlag) out.push_back(entry.key.name());
        return out;
    }
    std::shared_ptr<fakes::FakeView> view = std::make_shared<fakes::FakeView>();
};

TEST_F(StageSelectSceneTest, AStartChecksThenPlaysTheMenuMusicThenSavesThenReportsAndTheDrawShowsNoticesInOrder) {
    // One placed villager is enough for FirstPowerUp. The two clears below are exactly on target,
    // so the in-time count is 2: ChallengeNormTime1 and ChallengeNormTime2 are met and
    // ChallengeNormTime5 is not.
    record->villageStatus->villagerPlaced[0] = true;
    clear(SelectStage::Stage1Scene);
    clear(SelectStage::Stage20Scene);
    record->descriptionOfChangeDisplay = false;
    // Zero is a real score and is sent. The second endless best is left at its initial -1, which
    // means no score, so only one leaderboard line is expected.
    record->challengeList->endlessStageHunt = 0;
    games->signedIn = true;
    enter();
    // The save line already says BgmMenu and "met", so the checks and the music came before it.
    // The reports follow the save, achievements before the leaderboard.
    EXPECT_THAT(
        *trace,
        ElementsAre(
            "save, music BgmMenu, FirstPowerUp met",
            std::string("submitAchievement(") + sproutfall::Resolver::FirstPowerUp + ",FirstPowerUp)",
            std::string("submitAchievement(") + sproutfall::Resolver::ChallengeNormTime1 + ",ChallengeNormTime1)",
            std::string("submitAchievement(") + sproutfall::Resolver::ChallengeNormTime2 + ",ChallengeNormTime2)",
            std::string("submitLeaderboard(") + sproutfall::Resolver::LeaderboardId + ",0)"));
    trace->clear();
    // Notices wait for the view to finish drawing: the exact list above, taken after enter()
    // alone, holds none of them.
    input(Input::of(Input::DrawComplete));
    EXPECT_THAT(*trace, ElementsAre("notice", "guideToReview", "descriptionOfChange"));
    // Showing a notice sets its flag, one in the shared status and one in the save record. These
    // two flags keep the next arrival quiet.
    EXPECT_TRUE(top->globalStatus->reviewGuideDone);
    EXPECT_TRUE(record->descriptionOfChangeDisplay);

    // Once each: the next arrival shows neither again.
    enter();
    trace->clear();
    input(Input::of(Input::DrawComplete));
    EXPECT_THAT(*trace, ElementsAre("notice"));
}

TEST_F(StageSelectSceneTest, TargetTimeChallengesCountNormalStagesWithinTheirTargetAndTheAllClearsCountAsThePartSays) {
    struct Row {
        int inTime;    // the first n normal stages cleared on their target time
        int overTime;  // the next m cleared one second over it
        int exInTime;  // extra stages cleared on their target
        bool exOver;   // one more extra stage cleared over its target
        std::vector<std::string> met;
    };
    // The in-time marks are 1, 2, 5, 10, 15 and 20; rows 4, 9 and 19 stop one short of the next
    // mark. With 10 in time and 10 over, all 20 are cleared, so AllStageClear is met while the
    // in-time count stays at 10. The last row clears all five extra stages, one of them late:
    // AllExStageClear is not met, so it needs the target time where AllStageClear does not. Its
    // four in-time extra stages also leave ChallengeNormTime1 unmet, so they do not count as
    // normal ones.
    const std::vector<Row> rows = {
        {0, 0, 0, false, {}},
        {1, 0, 0, false, {"ChallengeNormTime1"}},
        {2, 3, 0, false, {"ChallengeNormTime1", "ChallengeNormTime2"}},
        {4, 0, 0, false, {"ChallengeNormTime1", "ChallengeNormTime2"}},
        {5, 0, 0, false, {"ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5"}},
        {9, 0, 0, false, {"ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5"}},
        {10,
         10,
         0,
         false,
         {"ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5", "ChallengeNormTime10", "AllStageClear"}},
        {15,
         0,
         0,
         false,
         {"ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5", "ChallengeNormTime10",
          "ChallengeNormTime15"}},
        {19,
         0,
         0,
         false,
         {"ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5", "ChallengeNormTime10",
          "ChallengeNormTime15"}},
        {20,
         0,
         5,
         false,
         {"ChallengeNormTime1", "ChallengeNormTime2", "ChallengeNormTime5", "ChallengeNormTime10",
          "ChallengeNormTime15", "ChallengeNormTime20", "AllStageClear", "AllExStageClear"}},
        {0, 20, 4, true, {"AllStageClear"}},
    };
    for (const Row& row : rows) {
        // Each row needs a new record, because a flag once set is kept and would leak into the
        // next row. The fixture's record and the shared status must point to the same object:
        // clear() and metKinds() use the first, the scene the second.
        record = sproutfall::save::CompatibleSaveDataManager::newSaveData("uuid");
        top->globalStatus->saveData = record;
        // Relies on the normal stages standing next to each other in the enum. For the row {2, 3},
        // i = 0 and 1 clear on the target and i = 2 to 4 one second beyond it.
        for (int i = 0; i < row.inTime + row.overTime; ++i)
            clear(SelectStage::Index(SelectStage::Stage1Scene + i), i < row.inTime ? 0 : 1);
        // The extra stages must be consecutive too. With exInTime 4 and exOver set, i = 0 to 3 are
        // on target and i = 4 is one second over.
        for (int i = 0; i < row.exInTime + (row.exOver ? 1 : 0); ++i)
            clear(SelectStage::Index(SelectStage::ExStage1Scene + i), i < row.exInTime ? 0 : 1);
        enter();
        EXPECT_EQ(metKinds(), row.met) << row.inTime << " in time, " << row.overTime << " over";
    }
}

TEST_F(StageSelectSceneTest, UpgradeChallengesFollowTheUpgradeRecordAndAreNeverTakenBack) {
    struct Row {
        const char* what;
        std::function<void(sproutfall::scene::powerUp::data::VillageStatusImpl&)> change;
        std::vector<std::string> met;
    };
    using Village = sproutfall::scene::powerUp::data::VillageStatusImpl;
    // A grenade level counts for nothing until the grenade is unlocked. The three villagers leave
    // a gap at the third place: any placed villager gives FirstPowerUp, but VillagerCongregate
    // needs all four.
    const std::vector<Row> rows = {
        {"nothing bought", [](Village&) {}, {}},
        {"penetration 2", [](Village& v) { v.playerPenetrationLevel = 2; }, {"FirstPowerUp"}},
        {"targetting 2", [](Village& v) { v.playerTargettingLevel = 2; }, {"FirstPowerUp"}},
        {"grenade unlocked", [](Village& v) { v.playerGrenadeEnabled = true; }, {"FirstPowerUp"}},
        {"grenade level 2 alone", [](Village& v) { v.playerGrenadeLevel = 2; }, {}},
        {"three villagers",
         [](Village& v) {
             v.villagerPlaced = {true, true, false, true};
         },
         {"FirstPowerUp"}},
        {"four villagers",
         [](Village& v) {
             v.villagerPlaced = {true, true, true, true};
         },
         {"FirstPowerUp", "VillagerCongregate"}},
    };
    for (const Row& row : rows) {
        record = sproutfall::save::CompatibleSaveDataManager::newSaveData("uuid");
        top->globalStatus->saveData = record;
        row.change(*record->villageStatus);
        enter();
        EXPECT_EQ(metKinds(), row.met) << row.what;
    }
    // A flag once set stays, whatever the record says later.
    record->villageStatus->villagerPlaced = {false, false, false, false};
    // The record is still the last row's, where the villagers were the only upgrade. With them
    // gone neither condition holds any more, so both names can only come from the kept flags.
    enter();
    EXPECT_THAT(metKinds(), ElementsAre("FirstPowerUp", "VillagerCongregate"));
}

TEST_F(StageSelectSceneTest, SignedOutNothingIsReportedAndTheFirstStartSignedInReportsWhatIsNotConfirmed) {
    record->villageStatus->playerGrenadeEnabled = true;
    // The challenge is met and saved while signed out. The report at the next start therefore
    // cannot depend on the flag having just changed, only on its not being confirmed.
    enter();
    EXPECT_THAT(*trace, ElementsAre("save, music BgmMenu, FirstPowerUp met"));

    // One challenge met and both endless bests still -1: one achievement, no score.
    games->signedIn = true;
    trace->clear();
    enter();
    const std::string firstPowerUp =
        std::string("submitAchievement(") + sproutfall::Resolver::FirstPowerUp + ",FirstPowerUp)";
    EXPECT_THAT(*trace, ElementsAre("save, music BgmMenu, FirstPowerUp met", firstPowerUp));

    // Unconfirmed: again at the next start. The service's confirmation names the kind, so the
    // record in memory is marked and not sent again.
    trace->clear();
    enter();
    EXPECT_EQ(trace->back(), firstPowerUp);
    // The confirmation arrives as a scene input, the same road as a button. After it the kind is
    // still met but no longer sent, as the last expectation shows.
    input(CommonInput::submitAchievementComplete(ChallengeListKind2::of(ChallengeListKind2::FirstPowerUp)));
    // Two bests with different fates: 12 on the second endless stage has not been submitted and
    // goes out, while 30 on the first is marked as submitted and stays back.
    record->challengeList->endlessStageHunt2 = 12;
    record->challengeList->endlessStageHunt = 30;
    record->challengeList->submittedEndlessStageHunt = true;
    trace->clear();
    enter();
    EXPECT_THAT(*trace, ElementsAre("save, music BgmMenu, FirstPowerUp met",
                                    std::string("submitLeaderboard(") + sproutfall::Resolver::LeaderboardId2 + ",12)"));
}

TEST_F(StageSelectSceneTest, APaidStageAsksToConfirmAt700AndWarnsAt699WithNothingElseChanged) {
    // Gives the background an area and starts it, so that isAvailable() is true beforehand and a
    // scene that ended it would show.
    top->bgAnimation->presetArea({0, 0, 480, 800});
    top->bgAnimation->init();
    // The limit is inclusive: 700 held against a cost of 700 brings the question, 699 the warning.
    // Both rows use one record, which works because neither branch may change it.
    for (int32_t held : {700, 699}) {
        record->villageStatus->currentLiter = held;
        enter();
        trace->clear();
        // This input only asks. Payment belongs to changeExStageSceneButton, which the view sends
        // once the player has confirmed.
        input(Input::changeStageSceneButton(stage(SelectStage::ExStage1Scene)));
        EXPECT_THAT(*trace, ElementsAre(held == 700 ? "stageConsumptionSelection(700,ExStage1Scene)"
                                                    : "stageShortageWarning(700)"));
        EXPECT_EQ(record->villageStatus->currentLiter, held);
        // StageTutorial is what the fresh save starts with, so finding it here means that no stage
        // was recorded as chosen.
        EXPECT_EQ(record->stageInfo->getLatestStage()->name(), "StageTutorial");
        EXPECT_TRUE(top->bgAnimation->isAvailable());
        EXPECT_TRUE(scene());
        // "やめる" or the warning's button.
        trace->clear();
        input(Input::of(Input::CloseNeedToConsumptionLiter));
        EXPECT_THAT(*trace, ElementsAre("waitInputForFewFrames"));
    }
}

TEST_F(StageSelectSceneTest, ConfirmingTheCostPaysItOnceAndAStaleConfirmationThatNoLongerFitsTakesNothing) {
    top->bgAnimation->presetArea({0, 0, 480, 800});
    top->bgAnimation->init();
    // Short by one: the confirmation came from a stale or doubled input.
    record->villageStatus->currentLiter = 699;
    enter();
    trace->clear();
    // Sent without the question before it. The balance has to be checked again at this point,
    // since the earlier check may no longer hold when the confirmation arrives.
    input(Input::changeExStageSceneButton(stage(SelectStage::StageEndless2)));
    EXPECT_THAT(*trace, ElementsAre("waitInputForFewFrames", "stageShortageWarning(700)"));
    EXPECT_EQ(record->villageStatus->currentLiter, 699);
    EXPECT_EQ(record->stageInfo->getLatestStage()->name(), "StageTutorial");
    // A refused entry must not mark the endless stage as played; the mark belongs to an entry that
    // was paid for.
    EXPECT_EQ(record->stageInfo->getStageStatus(stage(SelectStage::StageEndless2))->clearStatus->name(), "None");
    EXPECT_TRUE(top->bgAnimation->isAvailable());
    ASSERT_TRUE(scene());

    // No new enter(): the scene that refused is still current and must accept a confirmation once
    // the balance fits. 700 - 700 leaves exactly 0.
    record->villageStatus->currentLiter = 700;
    trace->clear();
    input(Input::changeExStageSceneButton(stage(SelectStage::StageEndless2)));
    EXPECT_THAT(*trace, ElementsAre("waitInputForFewFrames", "start battleReady StageEndless2"));
    EXPECT_EQ(record->villageStatus->currentLiter, 0);
    EXPECT_EQ(record->stageInfo->getLatestStage()->name(), "StageEndless2");
    EXPECT_EQ(record->stageInfo->getStageStatus(stage(SelectStage::StageEndless2))->clearStatus->name(),
              "EndlessPlayed");
    EXPECT_FALSE(top->bgAnimation->isAvailable());
    // Leaving for the battle stops the menu music and ends the background, whereas the refused
    // attempt above kept the background.
    EXPECT_EQ(top->soundManager->bgmReproduced().name(), "None");
}

TEST_F(StageSelectSceneTest, AChosenStageLeadsToItsBattleOrToTheStory) {
    struct Row {
        EnumValue in;
        std::string started;
        std::string latest;
        bool backgroundKept;
    };
    // The tutorial leads to the story although it is chosen like a stage. ToStory names no stage,
    // so the latest one stays as it was, and it is the only row that keeps the background.
    const std::vector<Row> rows = {
        {Input::changeStageSceneButton(stage(SelectStage::Stage1Scene)), "start battleReady Stage1Scene", "Stage1Scene",
         false},
        {Input::changeStageSceneButton(stage(SelectStage::StageTutorial)), "start story", "StageTutorial", false},
        {Input::changeStageSceneButton(stage(SelectStage::StageEndless)), "start battleReady StageEndless",
         "StageEndless", false},
        {Input::of(Input::ToStory), "start story", "Stage5Scene", true},
    };
    for (const Row& row : rows) {
        // Stage5Scene is in no row's input, so the latest stage tells a row that sets it from one
        // that leaves it alone.
        record->stageInfo->setLatestStage(stage(SelectStage::Stage5Scene));
        // Set up anew for each row, because a row that leads to a battle ends the background.
        top->bgAnimation->presetArea({0, 0, 480, 800});
        top->bgAnimation->init();
        enter();
        trace->clear();
        input(row.in);
        EXPECT_THAT(*trace, ElementsAre(row.started)) << row.in.toString();
        EXPECT_EQ(record->stageInfo->getLatestStage()->name(), row.latest) << row.in.toString();
        EXPECT_EQ(top->bgAnimation->isAvailable(), row.backgroundKept) << row.in.toString();
    }
    // The endless stage is marked played before its battle, so an early exit keeps its row's look.
    EXPECT_EQ(record->stageInfo->getStageStatus(stage(SelectStage::StageEndless))->clearStatus->name(),
              "EndlessPlayed");
}

TEST_F(StageSelectSceneTest, TheOtherInputsLeadWhereTheirButtonsSay) {
    struct Row {
        EnumValue in;
        std::vector<std::string> trace;
    };
    const std::string review = top->globalStatus->reviewUrlString;
    const std::vector<Row> rows = {
        {Input::of(Input::ChangePowerUpSceneButton), {"start powerUp"}},
        {Input::of(Input::ChangeChallengeSelectSceneButton), {"start challengeSelect"}},
        {Input::openGooglePlay(OpenGooglePlayFor::of(OpenGooglePlayFor::Endless1)),
         {std::string("showLeaderboards(") + sproutfall::Resolver::LeaderboardId + ")"}},
        {Input::openGooglePlay(OpenGooglePlayFor::of(OpenGooglePlayFor::Endless2)),
         {std::string("showLeaderboards(") + sproutfall::Resolver::LeaderboardId2 + ")"}},
        {Input::of(Input::CloseGuideToReview), {"waitInputForFewFrames"}},
        {Input::of(Input::CloseDescriptionOfChange), {"waitInputForFewFrames"}},
        {Input::of(Input::JumpToReview), {"waitInputForFewFrames"}},
    };
    // Enters again for each row, since the first two inputs lead away and later ones would
    // otherwise reach a probe instead of the stage select.
    for (const Row& row : rows) {
        enter();
        trace->clear();
        input(row.in);
        EXPECT_EQ(*trace, row.trace) << row.in.toString();
    }
    // Checked once over the whole table: exactly one row opened a page, JumpToReview, and the
    // plain close of the review guide did not.
    EXPECT_THAT(runtime.openedUrls, ElementsAre(review));
}

TEST_F(StageSelectSceneTest, TheOptionsComeBackToAFreshStageSelectAndTheTitleEmptiesTheStack) {
    enter();
    input(Input::of(Input::ChangeGameOptionSceneButton));
    EXPECT_EQ(trace->back(), "start gameOption");
    // The options are told which music belongs to the screen they were opened from.
    EXPECT_EQ(top->soundManager->getOptionBgm().name(), "BgmMenu");
    ASSERT_THAT(backtrack().scenes, ElementsAre("sproutfall.scene.stageSelect.StageSelectScene"));

    // The options' way back: a new scene of the class popped, which runs its whole start again.
    saves->saved.clear();
    // The stack holds class names, not scenes. The registry builds a new object from the popped
    // name, so nothing of the old scene's state comes back.
    top->logic->changeState(sproutfall::scene::SceneRegistry::instance().makeScene(backtrack().pop()), LATTIX_POS);
    ASSERT_TRUE(scene());
    // One save is the sign that the new scene went through its start, since saving is part of it.
    EXPECT_EQ(saves->saved.size(), 1u);
    EXPECT_THAT(backtrack().scenes, IsEmpty());

    // Going to the title empties the stack, whatever it holds.
    backtrack().scenes = {"sproutfall.scene.title.TitleScene"};
    input(Input::of(Input::ChangeTitleSceneButton));
    EXPECT_EQ(trace->back(), "start title");
    EXPECT_THAT(backtrack().scenes, IsEmpty());
}

// The title, options, credits and back road through the real scenes is GameOptionSceneTest's;
// this is the stack's own order.
TEST(BacktrackTest, PopTakesTheNewestClassFirstAndAnEmptyStackLeadsToTheTitle) {
    Backtrack stack;
    // The end of the vector is the top of the stack.
    stack.scenes = {"sproutfall.scene.title.TitleScene", "sproutfall.scene.stageSelect.StageSelectScene"};
    EXPECT_EQ(stack.pop(), "sproutfall.scene.stageSelect.StageSelectScene");
    EXPECT_EQ(stack.pop(), "sproutfall.scene.title.TitleScene");
    EXPECT_TRUE(stack.scenes.empty());
    // A way into the options that pushed nothing still leads somewhere.
    EXPECT_EQ(stack.pop(), "sproutfall.scene.title.TitleScene");
    EXPECT_TRUE(stack.scenes.empty());
}

TEST_F(StageSelectSceneTest, OnlyThePaidStagesHaveAnEntryCost) {
    // The five extra stages and the second endless stage cost 700; the first endless stage is free.
    const std::set<std::string> paid = {"ExStage1Scene", "ExStage2Scene", "ExStage3Scene",
                                        "ExStage4Scene", "ExStage5Scene", "StageEndless2"};
    // Goes through the whole enum, the tutorial included, so a stage added later is expected to be
    // free unless its name is put in the set above.
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        const EnumValue s = stage(SelectStage::Index(i));
        const bool costs = paid.contains(s.name());
        EXPECT_EQ(sproutfall::mission::SelectStageUtil::isNeedToLiterStage(s), costs) << s.name();
        if (costs) {
            // Asking for the cost of a free stage throws instead of giving 0, so callers have to
            // ask isNeedToLiterStage first. The message ends with the stage's name.
            EXPECT_EQ(StageSelectScene::getExStageLiter(s), 700) << s.name();
        } else {
            try {
                StageSelectScene::getExStageLiter(s);
                ADD_FAILURE() << s.name();
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), "ここに来るはずのないenum " + s.name());
            }
        }
    }
}

TEST_F(StageSelectSceneTest, ABattleIsEnteredThroughTheBattleLoadingSceneItsRegistrationSets) {
    // Puts the real scene factories back in place of the fixture's probes. It has to come before
    // the input, because the choice of a stage is what calls the factory.
    StageSelectScene::restoreDefaultScenes();
    enter();
    input(StageSelectSceneInput::changeStageSceneButton(stage(SelectStage::Stage1Scene)));
    // The cast gives null for any other scene, and the assertion stops the test before the stage
    // is read through it. Stage1Scene costs nothing, so one input is enough to get there.
    auto entered = std::dynamic_pointer_cast<sproutfall::scene::battleReady::BattleReady>(top->logic->currentScene());
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->selectStage.index(), SelectStage::Stage1Scene);
}

}  // namespace
