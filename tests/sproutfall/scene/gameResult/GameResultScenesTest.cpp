// The four result scenes over the view they keep, in the game tree on the fake runtime: what each
// start does and in which order, the share texts, the hint drawn from the shared generator, the
// share button, the roads OK takes, and the battle inputs that the kept view goes on sending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleViewRoot.h"
#include "fakes/RecordingBattleView.h"
#include "fakes/RecordingExtensionContext.h"
#include "fakes/RecordingSaveDataManager.h"
#include "fakes/RecordingStageSelectView.h"
#include "fakes/ShellFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/extensions/Viral.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/endCard/EndCardScene.h"
#include "sproutfall/scene/gameResult/EndlessGameEndScene.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameClearScene.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverScene.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"
#include "sproutfall/scene/gameResult/GameResultTweet.h"
#include "sproutfall/scene/gameResult/TutorialEndScene.h"
#include "sproutfall/scene/gameResult/TutorialEndSceneInput.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall;
using lattix::util::EnumValue;
using mission::StageClearStatus;
using scene::battle::BattleSceneInput;
using scene::stageSelect::SelectStage;
using ::testing::ElementsAre;
using util::SeKind;
using namespace scene::gameResult;

namespace {

// The tutorial's end takes its own view order and not the battle view, so it needs a recorder of
// its own. Calls are kept by name in order of arrival, which lets one list show what the
// construction, a frame and the way out did.
class RecordingTutorialEndView : public TutorialEndViewOrder {
public:
    void updateTutorialEnd() override { calls.push_back("updateTutorialEnd"); }
    void removeTutorialEnd() override { calls.push_back("removeTutorialEnd"); }
    void displayTutorialEnd() override { calls.push_back("displayTutorialEnd"); }
    std::vector<std::string> calls;
};

// The tree runs up to its edges, where the view root, the save manager and the share extension are
// recorders held by the fixture. A test puts a result scene in with enter(), acts on it with
// viewInput() and then compares what the recorders and `record` hold. The save hook writes to
// `trace`, and the stage select view is given the same list, so a save and that view's entries
// would stand there in the order they came.
class GameResultScenesTest : public fakes::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The factory is reached statically and outlives the fixture, while this lambda holds
        // `this`. TearDown therefore has to take the entry back before the next test.
        extensions::ExtensionContextFactory::install(extensions::Viral::EXTENSION_ID, [this] { return extension; });
        // The stage select is the one kind that gets a view from this function; for any other kind
        // it answers null.
        viewRoot->sceneFor = [this](const EnumValue& kind) -> std::shared_ptr<context::ViewSceneOrder> {
            if (kind.index() != context::ViewSceneKind::StageSelect) return nullptr;
            return std::make_shared<fakes::RecordingStageSelectView>(trace);
        };
        config->view = [this] { return viewRoot; };
        config->saveDataManager = [this] { return saves; };
        // Each save writes down what was already true at that moment, which is how the tests prove
        // an order of steps. A jingle played before the save shows up after "played", and one
        // played later leaves that part empty. The hook reads the live `record`, not the argument
        // it is given.
        saves->onSave = [this](const save::SaveData&) {
            trace->push_back("save: liter " + std::to_string(record->villageStatus->currentLiter) + ", message " +
                             (top->logic->shareManager->message ? "set" : "none") + ", played " + played());
        };
        startTree();
        // The splash's seed, between frames.
        for (int i = 0; i < 4; ++i) runtime.gap(1);
        // The record is put in after the start and shared with the tree, so changes made by a
        // scene can be read through `record`. The round 1000 makes payments easy to read: a clear
        // that pays 148 leaves 1148.
        record = save::CompatibleSaveDataManager::newSaveData("00000000-0000-4000-8000-000000000003");
        record->villageStatus->currentLiter = 1000;
        top->globalStatus->saveData = record;
    }
    void TearDown() override {
        extensions::ExtensionContextFactory::restoreDefaults();
        ShellFixture::TearDown();
    }
    void enter(const std::shared_ptr<context::LogicScene>& scene) { top->logic->changeState(scene, LATTIX_POS); }
    // Inputs go through the hook of the view root, the way a view would send them, and not
    // straight to the scene.
    void viewInput(const EnumValue& input) { viewRoot->hook->viewInput(input, LATTIX_POS); }
    std::string scene() const { return top->logic->currentScene()->toString(); }
    // Joins the names of all recorded plays with a blank between them and none in front. The list
    // keeps growing through a test, so a later call repeats the earlier sounds unless the test
    // clears them.
    std::string played() {
        std::string out;
        for (const auto& p : runtime.recordedAudio().plays) out += (out.empty() ? "" : " ") + p.name;
        return out;
    }
    static std::string sound(SeKind::Index kind) { return SeKind::soundOf(SeKind::of(kind)); }
    // The result is empty when the stage has no status yet, so callers test for a value or accept
    // that dereferencing needs one.
    std::optional<EnumValue> statusOf(SelectStage::Index stage) {
        return record->stageInfo->getStageStatus(SelectStage::of(stage))->clearStatus;
    }
    // The 140 and the 8 are what a clear pays, 148 together. The seconds have their own parameter
    // because the stored best time depends on them.
    std::shared_ptr<GameClearScene> clear(SelectStage::Index stage, int32_t seconds = 41) {
        return std::make_shared<GameClearScene>(view, seconds, 140, 8, true, SelectStage::of(stage));
    }
    // A defeat is also handed 140, but pays the 56 and the 8 that follow it: 1000 becomes 1064.
    std::shared_ptr<GameOverScene> defeat(SelectStage::Index stage) {
        return std::make_shared<GameOverScene>(view, 41, 140, 56, 8, true, SelectStage::of(stage));
    }
    // The payment here is 77 plus 8, so 1000 becomes 1085. The kills are passed separately and
    // change the share text and the road OK takes, not the sum paid.
    std::shared_ptr<EndlessGameEndScene> endless(SelectStage::Index stage, int32_t kills) {
        return std::make_shared<EndlessGameEndScene>(SelectStage::of(stage), view, 77, kills, 8);
    }
    // Returns the generator that the tree itself hands out, so drawing from it moves the sequence
    // on for the scenes too. A test that wants to look ahead must copy it first.
    std::shared_ptr<platform::random::MersenneTwister> generator() {
        return top->gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    }

    // Brings the GPU side back after the start, so that the logic runs its frames.
    std::shared_ptr<fakes::BattleViewRoot> viewRoot = std::make_shared<fakes::BattleViewRoot>();
    std::shared_ptr<fakes::RecordingSaveDataManager> saves = std::make_shared<fakes::RecordingSaveDataManager>();
    std::shared_ptr<fakes::RecordingExtensionContext> extension = std::make_shared<fakes::RecordingExtensionContext>();
    std::shared_ptr<fakes::RecordingBattleView> view = std::make_shared<fakes::RecordingBattleView>();
    std::shared_ptr<save::SaveDataVersion3> record;
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
};

// Runs through the stages and reads the text each scene leaves in the share manager, so the choice
// of text and its storing at the start are checked together.
TEST_F(GameResultScenesTest, EveryResultAndStageKindHasItsShareTextAndTheTutorialNone) {
    const std::string tail = std::string(" ") + Resolver::TweetUrl + " #スプラウトフォール #ミレルーン";
    auto name = [](SelectStage::Index s) { return mission::SelectStageUtil::getStageName(SelectStage::of(s)); };
    struct Row {
        SelectStage::Index stage;
        std::string clear, defeat, endless;
    };
    std::vector<Row> table;
    // The stages are reached by counting up from the first one, so the enumeration has to keep its
    // stages consecutive: n = 20 is Stage1Scene + 19. The EX stages below rely on the same rule.
    for (int n = 1; n <= 20; ++n) {
        const auto s = SelectStage::Index(SelectStage::Stage1Scene + n - 1);
        table.push_back({s, "ステージ" + std::to_string(n) + "「" + name(s) + "」撃滅勝利！" + tail,
                         "關卡" + std::to_string(n) + "「" + name(s) + "」敗北…" + tail, ""});
    }
    for (int n = 1; n <= 5; ++n) {
        const auto s = SelectStage::Index(SelectStage::ExStage1Scene + n - 1);
        table.push_back({s, "EXステージ" + std::to_string(n) + "「" + name(s) + "」撃滅勝利！" + tail,
                         "EX關卡" + std::to_string(n) + "「" + name(s) + "」敗北…" + tail, ""});
    }
    // An empty string marks a result that is not tried for that stage. The endless stages have no
    // defeat row, and the numbered and EX stages have no endless one.
    table.push_back({SelectStage::StageEndless, "「エンドレスステージ」撃滅勝利！野菜を1000体爆破した" + tail, "",
                     "「エンドレスステージ」野菜を1000体爆破した" + tail});
    table.push_back({SelectStage::StageEndless2, "「エンドレスステージ2」撃滅勝利！野菜を1000体爆破した" + tail, "",
                     "「エンドレスステージ2」野菜を1000体爆破した" + tail});
    // 20 stages, 5 EX stages and 2 endless ones make 27. The check stops a shortened loop from
    // passing with fewer rows.
    ASSERT_EQ(table.size(), 27u);

    for (const Row& row : table) {
        // The clear below is built by hand because the helper leaves out the last argument. The
        // endless texts print it as 1000, while the numbered and EX stages get it too and their
        // texts do not show it.
        const EnumValue stage = SelectStage::of(row.stage);
        // Each as the scene sets it when it starts.
        enter(std::make_shared<GameClearScene>(view, 41, 140, 8, true, stage, 1000));
        EXPECT_EQ(top->logic->shareManager->message.value_or(""), row.clear);
        if (!row.defeat.empty()) {
            enter(defeat(row.stage));
            EXPECT_EQ(top->logic->shareManager->message.value_or(""), row.defeat);
        }
        if (!row.endless.empty()) {
            enter(endless(row.stage, 1000));
            EXPECT_EQ(top->logic->shareManager->message.value_or(""), row.endless);
            // A second number, put straight to the text function, shows that the count is really
            // inserted: 7 here against the 1000 of the table. The stage decides whether a "2"
            // follows the name.
            EXPECT_EQ(GameResultTweet::endlessGameEnd(stage, 7),
                      "「エンドレスステージ" + std::string(row.stage == SelectStage::StageEndless ? "" : "2") +
                          "」野菜を7体爆破した" + tail);
        }
    }
    // The last row has left its text in the share manager. It is emptied first, so that a text
    // found after the tutorial could not be a leftover.
    top->logic->shareManager->clear();
    auto tutorialView = std::make_shared<RecordingTutorialEndView>();
    enter(std::make_shared<TutorialEndScene>(tutorialView));
    viewInput(TutorialEndSceneInput::of(TutorialEndSceneInput::ChangeStageSelectSceneButton));
    EXPECT_FALSE(top->logic->shareManager->message.has_value());
}

TEST_F(GameResultScenesTest, AClearShowsAtOnceThenSetsItsTextRecordsPaysAndSavesBeforeItsJingle) {
    // Stays empty until a save happens, so it can tell a time recorded before the save from one
    // recorded after it.
    std::optional<int32_t> timeWhenSaved;
    // The fixture's hook is copied before it is replaced and called from the new one; without
    // that, `trace` would get no entry for the save.
    auto general = saves->onSave;
    saves->onSave = [&](const save::SaveData& saved) {
        timeWhenSaved = StageClearStatus::clearTime(statusOf(SelectStage::Stage6Scene));
        general(saved);
    };
    auto result = clear(SelectStage::Stage6Scene);
    // The clear is shown by the constructor, before the scene is entered. That is why the view is
    // checked here and the save list is still empty on the next line.
    EXPECT_THAT(view->trace(), ElementsAre("displayGameClear(41, 140, 8, true)"));
    EXPECT_TRUE(saves->saved.empty()) << "the start does the rest";
    enter(result);
    // 1000 + 140 + 8 = 1148, with the text already set. The entry ends after "played " because no
    // sound had been played when the save ran; the jingle found below therefore came later.
    EXPECT_THAT(*trace, ElementsAre("save: liter 1148, message set, played "));
    EXPECT_EQ(timeWhenSaved, 41);
    EXPECT_EQ(played(), sound(SeKind::WinLogo));
    EXPECT_EQ(StageClearStatus::clearTime(statusOf(SelectStage::Stage6Scene)), 41);

    // A slower clear still pays and saves; the stored time stays the lower one.
    enter(clear(SelectStage::Stage6Scene, 90));
    // The second clear pays in full: 1148 + 148 = 1296.
    EXPECT_EQ(record->villageStatus->currentLiter, 1296);
    EXPECT_EQ(saves->saved.size(), 2u);
    // The lower of 41 and 90 is kept, so a slower run does not overwrite the record.
    EXPECT_EQ(StageClearStatus::clearTime(statusOf(SelectStage::Stage6Scene)), 41);

    // An endless stage's clear is recorded as played.
    enter(clear(SelectStage::StageEndless2));
    // The status of an endless clear is compared by its kind, as it is not the cleared status with
    // a time that Stage 6 got above.
    EXPECT_EQ(statusOf(SelectStage::StageEndless2)->index(), StageClearStatus::EndlessPlayed);
}

TEST_F(GameResultScenesTest, ADefeatShowsItsHintOnStartPaysPlayScoreAndBonusRecordsNothingAndSaves) {
    // A copy by value, so that drawing from it leaves the shared generator where it was. Its next
    // number is then the one the scene will draw for its hint.
    platform::random::MersenneTwister twin = *generator();
    const double r = twin.nextReal();
    auto result = defeat(SelectStage::Stage2Scene);
    EXPECT_TRUE(view->trace().empty()) << "nothing is shown before the start";
    enter(result);
    // The expected hint goes through the same hintIndex() as the scene, so this line checks which
    // draw is used; the mapping from draw to row has its own test.
    EXPECT_THAT(view->trace(), ElementsAre("displayGameOver(41, 140, 56, 8, true, " +
                                           GameOverScene::HINTS[size_t(GameOverScene::hintIndex(r))] + ")"));
    // 1000 + 56 + 8 = 1064. The 140 shown on the screen is not paid, and the jingle has not
    // sounded when the save runs.
    EXPECT_THAT(*trace, ElementsAre("save: liter 1064, message set, played "));
    EXPECT_EQ(played(), sound(SeKind::LooseLogo));
    // Holds for a stage without a status as well as for one whose status is something other than
    // cleared.
    EXPECT_FALSE(statusOf(SelectStage::Stage2Scene) &&
                 statusOf(SelectStage::Stage2Scene)->index() == StageClearStatus::Cleared);
    // The draw is part of the shared sequence.
    EXPECT_EQ(generator()->nextReal(), twin.nextReal());

    // Nothing earned still saves.
    enter(std::make_shared<GameOverScene>(view, 3, 0, 0, 0, false, SelectStage::of(SelectStage::Stage2Scene)));
    // With both paid amounts at zero the sum stays at 1064, yet the next line counts a second
    // save: saving does not depend on having earned something.
    EXPECT_EQ(record->villageStatus->currentLiter, 1064);
    EXPECT_EQ(saves->saved.size(), 2u);
}

// The draw is taken times ten and rounded down: 0.0999999 gives 0.999999 and row 0, 0.1 gives row
// 1, and 0.55 gives 5.5 and row 5. A draw just under one still gives 9, so the index stays within
// ten rows.
TEST_F(GameResultScenesTest, TheHintIsRowFloorOfTenTimesTheDraw) {
    const std::vector<std::pair<double, int32_t>> table = {{0.0, 0},       {0.0999999, 0}, {0.1, 1},        {0.55, 5},
                                                           {0.8999999, 8}, {0.9, 9},       {1 - 0x1p-32, 9}};
    for (const auto& [r, k] : table) EXPECT_EQ(GameOverScene::hintIndex(r), k) << r;
    // The two ends of the table are pinned by their text, which would show a row inserted or moved
    // at either end.
    EXPECT_EQ(GameOverScene::HINTS[9], "爆風を防ぐ敵もいる。\nまずライフルで相手のガードを崩そう。");
    EXPECT_EQ(GameOverScene::HINTS[0], "請點擊關卡選擇界面左下角\n的能力強化");
}

TEST_F(GameResultScenesTest, AnEndlessEndPlaysItsJingleFirstThenSetsTheTextPaysAndSaves) {
    auto result = endless(SelectStage::StageEndless, 12);
    EXPECT_THAT(view->trace(), ElementsAre("displayEndlessGameEnd(77, 12, 8)"));
    enter(result);
    // Here the jingle's name is already in the entry, so it was played before the save, the
    // reverse of a clear or a defeat. The sum is 1000 + 77 + 8 = 1085, and the 12 kills add
    // nothing to it.
    EXPECT_THAT(*trace, ElementsAre("save: liter 1085, message set, played " + sound(SeKind::WinLogo)));
    EXPECT_FALSE(statusOf(SelectStage::StageEndless).has_value() &&
                 statusOf(SelectStage::StageEndless)->index() == StageClearStatus::Cleared);
}

TEST_F(GameResultScenesTest, TheTutorialEndStopsTheMusicBeforeItsJingleAndItsOkRecordsTheTutorialAndSaves) {
    // Gives the scene a running track to stop. Without it the list of stops would have nothing to
    // show.
    top->soundManager->bgmRequest(SeKind::of(SeKind::BgmMenu));
    ASSERT_EQ(played(), sound(SeKind::BgmMenu));
    auto tutorialView = std::make_shared<RecordingTutorialEndView>();
    auto ending = std::make_shared<TutorialEndScene>(tutorialView);
    EXPECT_THAT(tutorialView->calls, ElementsAre("displayTutorialEnd"));
    enter(ending);
    EXPECT_THAT(runtime.recordedAudio().stops, ElementsAre(sound(SeKind::BgmMenu)));
    EXPECT_EQ(played(), sound(SeKind::BgmMenu) + " " + sound(SeKind::WinLogo));
    // The sound manager must also forget the track, not just silence it.
    EXPECT_EQ(top->soundManager->bgmReproduced().index(), SeKind::None);
    // Entering this scene saves nothing, unlike the other results. Its save comes with OK.
    EXPECT_TRUE(saves->saved.empty());
    runtime.frame();
    EXPECT_THAT(tutorialView->calls, ElementsAre("displayTutorialEnd", "updateTutorialEnd"));

    // Done before: recorded again, and nothing is paid.
    record->stageInfo->setStageClear(SelectStage::of(SelectStage::StageTutorial),
                                     StageClearStatus::of(StageClearStatus::TutorialDone));
    // Emptied so that the first entry is the one OK's save makes. The stage select view writes to
    // the same list and may add its own afterwards.
    trace->clear();
    viewInput(TutorialEndSceneInput::of(TutorialEndSceneInput::ChangeStageSelectSceneButton));
    // The liters are still 1000, so no payment was made, and no share text is set. The click is
    // already among the sounds, which puts it before the save.
    EXPECT_EQ(trace->front(), "save: liter 1000, message none, played " + sound(SeKind::BgmMenu) + " " +
                                  sound(SeKind::WinLogo) + " " + sound(SeKind::Button01));
    EXPECT_EQ(statusOf(SelectStage::StageTutorial)->index(), StageClearStatus::TutorialDone);
    EXPECT_EQ(tutorialView->calls.back(), "removeTutorialEnd");
    EXPECT_EQ(scene(), "[object StageSelectScene]");
}

TEST_F(GameResultScenesTest, ShareCapturesOnlyWithoutAKeptPictureSharesAgainWithoutCapturingAndOkForgetsIt) {
    // The first pass starts without a picture and the second with one set by hand, because OK at
    // the end of the first pass drops the picture that was captured.
    for (bool kept : {false, true}) {
        enter(clear(SelectStage::Stage4Scene));
        if (kept) top->logic->shareManager->setImage(std::make_shared<platform::image::BitmapData>(450, 750));
        // Drops what the construction and the start recorded, so that the counts below cover the
        // button presses alone.
        view->clear();
        extension->calls.clear();
        // Two presses in a row: without a kept picture the first captures one and the second uses
        // it again, so one capture serves two shares.
        viewInput(GameClearSceneInput::of(GameClearSceneInput::TweetButton));
        viewInput(GameClearSceneInput::of(GameClearSceneInput::TweetButton));
        EXPECT_EQ(view->traceOf({"captureScreenshot"}).size(), kept ? 0u : 1u);
        ASSERT_EQ(extension->operations(), std::vector<std::string>({"Share", "Share"}));
        // Looks at the second share, which must carry the same text as the first start set. The
        // kill count is 0 because a numbered stage does not print it.
        EXPECT_EQ(extension->calls[1].args.at(0).asText(),
                  GameResultTweet::gameClear(SelectStage::of(SelectStage::Stage4Scene), 0));
        EXPECT_TRUE(top->logic->shareManager->existImage());
        viewInput(GameClearSceneInput::of(GameClearSceneInput::ChangeStageSelectSceneButton));
        EXPECT_FALSE(top->logic->shareManager->existImage());
        EXPECT_FALSE(top->logic->shareManager->message.has_value());
    }
    // The same share on the defeat and the endless end.
    enter(defeat(SelectStage::Stage4Scene));
    view->clear();
    viewInput(GameOverSceneInput::of(GameOverSceneInput::TweetButton));
    viewInput(GameOverSceneInput::of(GameOverSceneInput::ChangeStageSelectSceneButton));
    EXPECT_FALSE(top->logic->shareManager->existImage());
    enter(endless(SelectStage::StageEndless, 3));
    viewInput(EndlessGameEndSceneInput::of(EndlessGameEndSceneInput::TweetButton));
    // One capture from the defeat and one from the endless end. The view is not cleared between
    // them, and the second was needed because OK had dropped the first picture.
    EXPECT_EQ(view->traceOf({"captureScreenshot"}).size(), 2u);
}

TEST_F(GameResultScenesTest, OkLeadsToTheEndCardAfterStageTwentyAndAThousandKillsAndElseToTheStageSelect) {
    // `make` builds the scene when its turn comes. Clears and endless ends draw on the shared view
    // in their constructors, so building them all in advance would mix their calls. An empty
    // `card` means that no end card is expected.
    struct Case {
        std::function<std::shared_ptr<context::LogicScene>()> make;
        EnumValue ok;
        std::string next;
        std::optional<SelectStage::Index> card;
        std::string removed;
    };
    const EnumValue clearOk = GameClearSceneInput::of(GameClearSceneInput::ChangeStageSelectSceneButton);
    const EnumValue endlessOk = EndlessGameEndSceneInput::of(EndlessGameEndSceneInput::ChangeStageSelectSceneButton);
    // The rows sit on both sides of each limit: stage 20 against 19, and 1000 kills against 999.
    // The second endless stage shares the end card of the first, while the last EX stage and a
    // defeat on stage 20 have none.
    const std::vector<Case> cases = {
        {[&] { return clear(SelectStage::Stage20Scene); }, clearOk, "[object EndCardScene]", SelectStage::Stage20Scene,
         "removeGameClear"},
        {[&] { return clear(SelectStage::Stage19Scene); }, clearOk, "[object StageSelectScene]", {}, "removeGameClear"},
        {[&] { return clear(SelectStage::ExStage5Scene); },
         clearOk,
         "[object StageSelectScene]",
         {},
         "removeGameClear"},
        {[&] { return endless(SelectStage::StageEndless, 1000); }, endlessOk, "[object EndCardScene]",
         SelectStage::StageEndless, "removeEndlessGameEnd"},
        {[&] { return endless(SelectStage::StageEndless2, 1000); }, endlessOk, "[object EndCardScene]",
         SelectStage::StageEndless, "removeEndlessGameEnd"},
        {[&] { return endless(SelectStage::StageEndless2, 999); },
         endlessOk,
         "[object StageSelectScene]",
         {},
         "removeEndlessGameEnd"},
        {[&] { return defeat(SelectStage::Stage20Scene); },
         GameOverSceneInput::of(GameOverSceneInput::ChangeStageSelectSceneButton),
         "[object StageSelectScene]",
         {},
         "removeGameOver"},
    };
    for (const Case& c : cases) {
        enter(c.make());
        // With both lists empty, the first view call must be the removal of the result and the
        // first sound must be the click.
        view->clear();
        runtime.recordedAudio().plays.clear();
        // As the frames between would have let the click sound again.
        top->soundManager->reset();
        viewInput(c.ok);
        EXPECT_EQ(scene(), c.next) << c.removed;
        EXPECT_EQ(view->trace().front(), c.removed);
        EXPECT_EQ(runtime.recordedAudio().plays.at(0).name, sound(SeKind::Button01));
        if (c.card) {
            // The next scene's name alone does not tell which card was chosen, so the cast reaches
            // the stage it was given.
            auto card = std::dynamic_pointer_cast<scene::endCard::EndCardScene>(top->logic->currentScene());
            ASSERT_TRUE(card);
            EXPECT_EQ(card->selectStage.index(), *c.card);
        }
    }
}

TEST_F(GameResultScenesTest, EveryResultTakesAndIgnoresTheBattleInputsOfTheViewItKeeps) {
    // The list includes inputs that act in a battle, such as quitting and sharing from the pause,
    // and inputs that carry a point. A result scene has to accept them without throwing, since its
    // view still sends them.
    const std::vector<EnumValue> battleInputs = {BattleSceneInput::mouseDown({240, 700}),
                                                 BattleSceneInput::of(BattleSceneInput::MouseUp),
                                                 BattleSceneInput::mouseDrag({10, 10}),
                                                 BattleSceneInput::of(BattleSceneInput::Pause),
                                                 BattleSceneInput::of(BattleSceneInput::Resume),
                                                 BattleSceneInput::of(BattleSceneInput::QuitGame),
                                                 BattleSceneInput::of(BattleSceneInput::PauseShare)};
    const std::vector<std::function<std::shared_ptr<context::LogicScene>()>> scenes = {
        [&] { return clear(SelectStage::Stage1Scene); }, [&] { return defeat(SelectStage::Stage1Scene); },
        [&] { return endless(SelectStage::StageEndless, 5); },
        [&] { return std::make_shared<TutorialEndScene>(std::make_shared<RecordingTutorialEndView>()); }};
    for (const auto& make : scenes) {
        enter(make());
        const std::string name = scene();
        // The start has already drawn and may have filled the lists, so they are emptied before
        // the inputs. An entry found afterwards was then caused by one of them.
        view->clear();
        extension->calls.clear();
        for (const auto& input : battleInputs) EXPECT_NO_THROW(viewInput(input)) << name << " " << input.name();
        // The name is compared after all inputs have gone in, which shows that none of them,
        // quitting included, led away from the result.
        EXPECT_EQ(scene(), name);
        EXPECT_TRUE(view->trace().empty()) << name;
        EXPECT_TRUE(extension->calls.empty()) << name;
    }
}

}  // namespace
