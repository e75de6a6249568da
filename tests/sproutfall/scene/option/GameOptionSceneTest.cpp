// The options and the credits in the whole game on the fake runtime, reached from the title: the
// way back through the credits, the sound switches and their saves, every page's address by kind
// of build, the contact form and its device fields, and the data transfer with its dialogs, its
// secrets and the checks a downloaded save passes before it replaces the one in memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "fakes/RecordingExtensionContext.h"
#include "fakes/SaveFixtures.h"
#include "fakes/ScriptedHttpRequestService.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/util/TypeName.h"
#include "logging/Note.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/GetBuild.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/StartRoadFixture.h"
#include "sproutfall/scene/credits/CreditsSceneClipweaveView.h"
#include "sproutfall/scene/dialog/OneButtonDialogType.h"
#include "sproutfall/scene/option/GameOptionScene.h"
#include "sproutfall/scene/option/GameOptionSceneClipweaveView.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/scene/system/Backtrack.h"
#include "sproutfall/scene/title/TitleScene.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall;
using platform::classic::MovieClip;
using platform::gpu::TextField;
using scene::option::GameOptionScene;
using scene::option::GameOptionSceneClipweaveView;
using scene::option::GameOptionSceneInput;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using util::SeKind;

namespace {

// The game is started as a player would start it, and screens are worked by tapping their clips.
// Each test calls toOptions() itself, since the server, the kind of build and the extensions have
// to be in place before the start.
class GameOptionSceneTest : public menus_test::StartRoadFixture {
protected:
    void TearDown() override {
        extensions::ExtensionContextFactory::restoreDefaults();
        // One test sends the trace to a vector on its own stack. The output must go back to stderr
        // before the rest of the teardown, or a later line would be written to a vector that is
        // gone.
        logging::Note::setTraceOutput([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
        StartRoadFixture::TearDown();
    }
    // The title, then its options button.
    void toOptions() {
        start();
        skipToTitle();
        tap(titleButton("configButton"));
        ASSERT_EQ(scene(), "[object GameOptionScene]");
    }
    MovieClip& titleButton(const std::string& name) {
        return clipsOnClassicLayer("Title").at(0)->child<MovieClip>(name);
    }
    // Null while another screen is current. control() and press() dereference it, so they may be
    // used only while the options are on screen.
    std::shared_ptr<GameOptionSceneClipweaveView> optionView() {
        return std::dynamic_pointer_cast<GameOptionSceneClipweaveView>(view->currentScene());
    }
    MovieClip& control(const std::string& name) { return optionView()->sceneClip->child<MovieClip>(name); }
    void press(const std::string& name) { tap(control(name)); }
    // The cast is to a reference, so it throws if the tree holds another kind of back stack.
    scene::system::Backtrack& backtrack() { return dynamic_cast<scene::system::Backtrack&>(*top->backtrack); }
    save::SaveDataVersion3& record() { return *top->globalStatus->saveData; }
    // Counts over the whole list of plays since it was last cleared. Tests clear it after reaching
    // the options, which leaves out the sounds of the start and the title.
    int plays(SeKind::Index kind) {
        const auto all = played();
        return int(std::count(all.begin(), all.end(), SeKind::soundOf(SeKind::of(kind))));
    }
    // The dialog clip standing on top of the classic layer, when it is not the screen.
    MovieClip* topDialog() {
        // The screen's own clip is one child of the layer, so with fewer than two there is no
        // dialog. The credits put a picture and a clip there, which this helper would take for a
        // dialog. Ask again after a tap or a step, since the returned clip may have closed.
        auto& layer = classicLayer();
        if (layer.numChildren() < 2) return nullptr;
        return dynamic_cast<MovieClip*>(layer.getChildAt(layer.numChildren() - 1).get());
    }
    // The path may lead through nested clips with dots, as in "button1.buttonSprite.labelText".
    std::string text(MovieClip& clip, const std::string& path) { return clip.child<TextField>(path).text(); }
    void tapDialogButton(const std::string& path) { tap(topDialog()->child<MovieClip>(path)); }
    void savePicture(const std::string& name) {
        // Pictures are written only when the environment variable names a folder, so an ordinary
        // run leaves no files behind.
        if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES"))
            runtime.picture()->savePng(std::string(dir) + "/" + name + ".png");
    }
    // The game-server client answers what the test queues.
    std::shared_ptr<fakes::ScriptedHttpRequestService> scriptedServer() {
        auto server = std::make_shared<fakes::ScriptedHttpRequestService>();
        // The start road signs the device up first.
        server->answers.push_back(scene::signup::SignupSceneInput::signupSucceed("user-0", "0", 0));
        // The service is put into the configuration, so this has to be called before toOptions().
        // The returned pointer lets the test queue further answers and read the requests.
        config->httpRequestService = [server] { return server; };
        return server;
    }
};

TEST_F(GameOptionSceneTest, TheTitleOpensItTheCreditsComeBackIntoItAndBackLeadsToAFreshTitleWithTheStackEmpty) {
    toOptions();
    // The back stack holds scene type names. Opening the options has pushed the title, which is
    // where the back button will lead.
    EXPECT_EQ(backtrack().scenes, std::vector<std::string>{lattix::util::typeName<scene::title::TitleScene>()});
    ASSERT_EQ(clipsOnClassicLayer("GameOption").size(), 1u);
    // The menu background must be at the bottom of the GPU layer, beneath the options' own things.
    EXPECT_EQ(view->gameLayer->getChildAt(0), top->bgAnimation->getSprite());

    runtime.recordedAudio().plays.clear();
    press("creditsButton");
    EXPECT_EQ(scene(), "[object CreditsScene]");
    EXPECT_EQ(plays(SeKind::Button01), 1);
    ASSERT_EQ(clipsOnClassicLayer("Credits").size(), 1u);
    // The picture lies under the clip, 60 beyond each side of the stage; the GPU layer is left
    // as the options left it: empty.
    auto& classic = classicLayer();
    ASSERT_EQ(classic.numChildren(), 2);
    EXPECT_EQ(classic.getChildAt(0)->x(), -60);
    // From -60 a width of 600 reaches to 540, which is 60 beyond a stage 480 wide.
    EXPECT_EQ(classic.getChildAt(0)->getBounds(nullptr).width, 600);
    EXPECT_EQ(view->gameLayer->numChildren(), 0);
    step();
    savePicture("credits");
    EXPECT_EQ(backtrack().scenes.size(), 1u) << "the credits leave the stack alone";

    // The back key does what the back button does.
    EXPECT_FALSE(backKey());
    EXPECT_EQ(plays(SeKind::SysCance), 1);
    ASSERT_EQ(scene(), "[object GameOptionScene]");
    EXPECT_EQ(backtrack().scenes.size(), 1u);

    press("backButton");
    // The count is two because the back key on the credits played the same sound once and the list
    // was not cleared since.
    EXPECT_EQ(plays(SeKind::SysCance), 2);
    EXPECT_EQ(scene(), "[object TitleScene]");
    // Going back takes the title's entry off the stack, and the new title must not leave one
    // behind.
    EXPECT_THAT(backtrack().scenes, IsEmpty());
    EXPECT_EQ(classicLayer().numChildren(), 1) << "only the title's clip";
}

TEST_F(GameOptionSceneTest, TheMusicSwitchFlipsSavesAndRestartsTheOptionsTrackFromItsStart) {
    toOptions();
    // As the stage select opens the options: its music named, itself pushed.
    top->soundManager->setOptionBgm(SeKind::of(SeKind::BgmMenu));
    // The stack is replaced, so back has to lead to the stage select and not to the title the test
    // really came from. The last line of the test relies on this.
    backtrack().scenes = {"sproutfall.scene.stageSelect.StageSelectScene"};
    // Starting from off makes the first press the one that turns the music on.
    record().bgmOn = false;
    // The start has saved too, so writes are counted from here and not from zero.
    const int writes = saveWrites();
    const auto menu = SeKind::soundOf(SeKind::of(SeKind::BgmMenu));
    runtime.recordedAudio().plays.clear();

    press("bgmToggle");
    EXPECT_TRUE(record().bgmOn);
    // Frame 2 shows the switch on and frame 1 shows it off, for the effects switch as well.
    EXPECT_EQ(control("bgmToggle").currentFrame(), 2);
    EXPECT_EQ(saveWrites(), writes + 1);
    // A reference to the live list, so the entries of the later presses can be seen through it.
    auto& plays = runtime.recordedAudio().plays;
    // The track comes first and the click second, because the input is handled before the button
    // plays its sound.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].name, menu) << "the input before the click";
    EXPECT_EQ(plays[0].times, 99999);
    EXPECT_EQ(plays[0].volume, 1);
    EXPECT_EQ(plays[1].name, SeKind::soundOf(SeKind::of(SeKind::Button01)));

    // Switched on again while it plays, the track still starts over.
    press("bgmToggle");
    EXPECT_FALSE(record().bgmOn);
    EXPECT_EQ(control("bgmToggle").currentFrame(), 1);
    // Switching off stops the play that the first press began. The third press then has to make a
    // second entry for the track and not resume the old one.
    EXPECT_TRUE(plays[0].stopped);
    press("bgmToggle");
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.name == menu; }), 2);
    // Three presses, three saves: turning the music off is saved as well.
    EXPECT_EQ(saveWrites(), writes + 3);

    press("backButton");
    EXPECT_EQ(scene(), "[object StageSelectScene]");
}

TEST_F(GameOptionSceneTest, TheEffectSwitchSavesAndItsOwnClickIsSilentWhenItTurnsEffectsOff) {
    toOptions();
    const int writes = saveWrites();
    runtime.recordedAudio().plays.clear();
    press("seToggle");
    EXPECT_FALSE(record().seOn);
    EXPECT_EQ(control("seToggle").currentFrame(), 1);
    press("seToggle");
    EXPECT_TRUE(record().seOn);
    EXPECT_EQ(control("seToggle").currentFrame(), 2);
    EXPECT_EQ(saveWrites(), writes + 2);
    const auto& plays = runtime.recordedAudio().plays;
    ASSERT_EQ(plays.size(), 2u) << "two clicks and no music";
    // The click is still recorded, but at volume 0, since the switch has already turned effects
    // off when it sounds. The second press turns them on first, so its own click is heard at
    // volume 1.
    EXPECT_EQ(plays[0].volume, 0);
    EXPECT_EQ(plays[1].volume, 1);
}

TEST_F(GameOptionSceneTest, EveryPageOpensAtItsAddressForEachKindOfBuild) {
    // With this set, the contact address is expected to carry noneOs and noneModel in its device
    // fields.
    config->dummyAne = true;
    const std::string version = util::ApplicationUtil::getVersion();
    // The status is percent-encoded as a whole, the link's own colon and slashes included, and
    // blanks appear as %20 and not as a plus.
    const std::string share =
        "http://social.example.invalid/home?status=https%3A%2F%2Fportal.example.invalid%2Fproduct%2Fsproutfall%2F%20"
        "%23%E3%82%B9%E3%83%97%E3%83%A9%E3%82%A6%E3%83%88%E3%83%95%E3%82%A9%E3%83%BC%E3%83%AB%20"
        "%23%E3%83%9F%E3%83%AC%E3%83%AB%E3%83%BC%E3%83%B3";
    const std::string contact =
        "https://portal.example.invalid/sp/inquiry/game/form.php?game_id=mire015&entry_os=noneOs"
        "&entry_appli=" +
        version + "&entry_model=noneModel";
    // Only the terms and the licence move with the kind of build. The share and contact addresses
    // are the same for the three, so they stay outside the table.
    struct Row {
        config::BuildKind::Index kind;
        std::string terms, licence;
    };
    const std::vector<Row> table = {
        {config::BuildKind::Debug, "http://dev.web.sproutfall.example.invalid/sproutfall/kiyaku",
         "http://dev.web.sproutfall.example.invalid/sproutfall/copyright"},
        {config::BuildKind::Beta, "http://staging.web.sproutfall.example.invalid/sproutfall/kiyaku",
         "http://staging.web.sproutfall.example.invalid/sproutfall/copyright"},
        {config::BuildKind::Release, "https://sproutfall.portal.example.invalid/sproutfall/kiyaku",
         "https://sproutfall.portal.example.invalid/sproutfall/copyright"},
    };
    for (const Row& row : table) {
        // Set before the game starts, and the game is started anew for each row.
        config->buildKind = row.kind;
        toOptions();
        runtime.openedUrls.clear();
        runtime.recordedAudio().plays.clear();
        for (const char* button : {"agreementButton", "licenseButton", "tweetButton", "reviewButton"}) press(button);
        // The contact button opens a confirmation first; the page opens with the dialog's second
        // button.
        press("contactButton");
        tapDialogButton("button2");
        EXPECT_THAT(runtime.openedUrls,
                    ElementsAre(row.terms, row.licence, share, top->globalStatus->reviewUrlString, contact))
            << config::BuildKind::of(row.kind).name();
        // Four page buttons, the contact button and the confirmation's OK: 4 + 1 + 1 = 6.
        EXPECT_EQ(plays(SeKind::Button01), 6) << "each page button and the confirmation's OK click";
        // The tree is taken down by hand, because the next row starts another one in the same
        // test. The pool is drained last, after the reference to the tree has been let go.
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
        runtime.recordedAudio().plays.clear();
    }
}

TEST_F(GameOptionSceneTest, TheContactConfirmationTakesNoBackKeyItsCancelOpensNothingAndTheDeviceFieldsAreEncoded) {
    auto build = std::make_shared<fakes::RecordingExtensionContext>();
    // Installed before the start, so that the requests for device fields reach this recorder,
    // which does not answer with a text.
    extensions::ExtensionContextFactory::install(extensions::GetBuild::EXTENSION_ID, [build] { return build; });
    toOptions();
    press("contactButton");
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(text(*topDialog(), "titleText"), "お問い合わせ");
    EXPECT_EQ(text(*topDialog(), "explainText"), GameOptionSceneClipweaveView::CONTACT_MESSAGE);
    // The dialog stands on the classic layer, so the GPU layer beneath it is made untouchable.
    // Cancelling has to undo that, as checked further down.
    EXPECT_FALSE(view->gameLayer->touchable());
    EXPECT_FALSE(backKey()) << "the key is taken";
    EXPECT_EQ(scene(), "[object GameOptionScene]");
    ASSERT_TRUE(topDialog()) << "and does nothing";
    tapDialogButton("button1");
    EXPECT_FALSE(topDialog());
    EXPECT_THAT(runtime.openedUrls, IsEmpty());
    EXPECT_TRUE(view->gameLayer->touchable());

    // The desktop stand-in answers nothing to these; a real device's texts are encoded.
    auto scene = std::dynamic_pointer_cast<GameOptionScene>(top->logic->currentScene());
    // The system field is "Android " followed by the release. With no release given, the trailing
    // blank remains and is encoded as %20.
    EXPECT_THAT(scene->contactAddress(), HasSubstr("&entry_os=Android%20&entry_appli="));
    // A single pair of requests, made by the call above: opening and cancelling the dialog asked
    // the device nothing.
    EXPECT_THAT(build->operations(), ElementsAre("GetVersionRelease", "GetModel"));
}

TEST_F(GameOptionSceneTest, ARecordShowsTheCodeAndPasswordToThePlayerOnlyWhileTheWaitHoldsTheScreen) {
    auto server = scriptedServer();
    std::vector<std::string> trace;
    // Set before the start, so that the lines of the whole run are searched for the secrets at the
    // end.
    logging::Note::setTraceOutput([&trace](const std::string& line) { trace.push_back(line); });
    toOptions();
    // The sign-up answered with "user-0". A different id set afterwards shows that the request
    // takes the id from the record as it is now.
    record().userId = "user-7";
    press("succesionCodeButton");
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(text(*topDialog(), "titleText"), "データ引継ぎ設定");
    EXPECT_EQ(text(*topDialog(), "explainText"), GameOptionSceneClipweaveView::RECORD_MESSAGE);
    EXPECT_EQ(text(*topDialog(), "button1.buttonSprite.labelText"), "戻る");
    // The answer is queued before the tap, since the tap sends the request.
    server->answers.push_back(GameOptionSceneInput::jsonRecordSucceed("K7Q2-CODE", "pw-5531"));
    tapDialogButton("button2");
    EXPECT_EQ(server->requests.back(), "jsonRecord(user-7)");
    // The record dialog has closed; the wait dialog holds the screen until the answer.
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(topDialog()->className(), "WaitDialogAsset");
    EXPECT_EQ(text(*topDialog(), "titleText"), "通信中");
    // While the wait dialog is up, neither touch nor the back key may get past it: the key is
    // taken, and scene and dialog stay as they were.
    EXPECT_FALSE(view->gameLayer->touchable());
    EXPECT_FALSE(backKey());
    EXPECT_EQ(scene(), "[object GameOptionScene]");
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(topDialog()->className(), "WaitDialogAsset");
    // The answer arrives with this step and not with the tap, which is what leaves the wait dialog
    // visible in between.
    step();
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(topDialog()->className(), "SimpleLargeDialogAsset");
    EXPECT_EQ(text(*topDialog(), "titleText"), "データ引継ぎ");
    EXPECT_EQ(
        text(*topDialog(), "explainText"),
        "繼承代碼：K7Q2-CODE\n密碼：pw-5531\n在新設備上下載此APP後，在設置畫面點擊「存檔繼承」，然後輸出繼承代碼和"
        "密碼。\n繼承代碼壹旦使用過之後就會失效。");
    savePicture("options-record-result");
    // The back key closes the result; the screen is the player's again.
    EXPECT_FALSE(backKey());
    EXPECT_FALSE(topDialog());
    EXPECT_TRUE(view->gameLayer->touchable());

    // The record log is written out in its masked form. The code and the password are shown to the
    // player in the dialog but must not appear here, nor in a trace line.
    const std::string masked = top->reproduce->getRecordLog()->write(true);
    EXPECT_THAT(masked, Not(HasSubstr("K7Q2-CODE")));
    EXPECT_THAT(masked, Not(HasSubstr("pw-5531")));
    for (const auto& line : trace) {
        EXPECT_THAT(line, Not(HasSubstr("K7Q2-CODE")));
        EXPECT_THAT(line, Not(HasSubstr("pw-5531")));
    }
}

// No server is scripted here, so the configuration's own service answers. Both transfers then end
// in a failure, each with its own text.
TEST_F(GameOptionSceneTest, TheOfflineProfileAnswersBothTransfersWithTheirFailureTexts) {
    toOptions();
    const int writes = saveWrites();
    press("succesionCodeButton");
    tapDialogButton("button2");
    step();
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(topDialog()->className(), "SimpleDialogAsset");
    EXPECT_EQ(text(*topDialog(), "explainText"), "連接失敗。請在信號良好的環境下重試。");
    tapDialogButton("confirmButton");

    press("dataSuccesionButton");
    // The read dialog keeps its fields and buttons inside "mainClip", so their paths differ from
    // those of the other dialogs.
    tapDialogButton("mainClip.button2");
    step();
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(text(*topDialog(), "explainText"), "數據繼承失敗。\n請確認繼承代碼和密碼後重試。");
    EXPECT_EQ(saveWrites(), writes);
}

// Starts each test on the options with a scripted server. The starting text and the number of
// writes are taken last, so that what the start and this setup changed is already included in
// them.
class GameOptionReadTest : public GameOptionSceneTest {
protected:
    void SetUp() override {
        GameOptionSceneTest::SetUp();
        server = scriptedServer();
        toOptions();
        record().userId = "this-device";
        before = save::SaveDataText::write(record());
        writes = saveWrites();
    }
    // Types the code and password into the read dialog and answers with the save text.
    void readWith(const std::string& saveText, const std::string& code = "CODE-1", const std::string& password = "") {
        server->answers.push_back(GameOptionSceneInput::jsonReadSucceed(saveText));
        press("dataSuccesionButton");
        ASSERT_TRUE(topDialog());
        EXPECT_EQ(text(*topDialog(), "mainClip.titleText"), "データ引継ぎ");
        topDialog()->child<TextField>("mainClip.idInputText").setText(code);
        topDialog()->child<TextField>("mainClip.passwordInputText").setText(password);
        tapDialogButton("mainClip.button2");
        // Between the tap and the step the wait dialog must be up. After the step the result
        // dialog is on top, and resultText() reads it.
        ASSERT_TRUE(topDialog());
        EXPECT_EQ(topDialog()->className(), "WaitDialogAsset");
        step();
    }
    // Gives a readable text when no dialog is open, so a failed comparison reports that and does
    // not dereference null.
    std::string resultText() { return topDialog() ? text(*topDialog(), "explainText") : "no dialog"; }

    std::shared_ptr<fakes::ScriptedHttpRequestService> server;
    std::string before;
    int writes = 0;
};

TEST_F(GameOptionReadTest, AGoodSaveReplacesTheOneInMemoryKeepingThisDevicesUserIdAndIsWrittenAtOnce) {
    // The downloaded save differs from the local one in its uuid, user id, music switch and
    // liters, so each checked field shows which side it came from.
    auto downloaded = save::CompatibleSaveDataManager::newSaveData("AAAAAAAA-1111-4222-8333-BBBBBBBBBBBB");
    downloaded->userId = "other-device";
    downloaded->bgmOn = false;
    downloaded->villageStatus->currentLiter = 4321;
    // Kept before the read, because the transfer replaces the uuid in the record, while the
    // request must have carried the old one.
    const std::string ownUuid = record().uuid;
    // The fields as typed, the empty password too.
    readWith(save::SaveDataText::write(*downloaded), "CODE-1", "");
    EXPECT_EQ(server->requests.back(), "jsonRead(" + ownUuid + ")");
    EXPECT_EQ(resultText(), "遊戲數據繼承完成。");
    EXPECT_EQ(record().uuid, "AAAAAAAA-1111-4222-8333-BBBBBBBBBBBB");
    // The user id stays with the device, while the uuid and the progress come from the download.
    EXPECT_EQ(record().userId, "this-device");
    EXPECT_EQ(record().villageStatus->currentLiter, 4321);
    EXPECT_FALSE(record().bgmOn);
    // The switch has to follow the loaded setting at once: music off, so frame 1.
    EXPECT_EQ(control("bgmToggle").currentFrame(), 1);
    EXPECT_EQ(saveWrites(), writes + 1);
    // What was written equals the record in memory, with this device's user id already put back
    // before the write.
    EXPECT_EQ(files->files.at(save::SaveDataManagerImpl::PATH), save::SaveDataText::write(record()));
    EXPECT_THAT(top->reproduce->getRecordLog()->write(true), Not(HasSubstr("CODE-1")));
}

TEST_F(GameOptionReadTest, ASaveThatCannotBeReadOrFailsItsChecksChangesNothingAndSaysTheTransferFailed) {
    const std::string good = save::SaveDataText::write(*save::CompatibleSaveDataManager::newSaveData("X"));
    // Four ways to fail: text that is no save, an empty text, a version 9 in place of 3, and a
    // currentLiter of -5. The version edit swaps one digit for another, so the length prefix "y1:"
    // still fits and only the value is wrong.
    for (const std::string& bad :
         {std::string("not a save"), std::string(""), fakes::edited(good, "y7:versiony1:3", "y7:versiony1:9"),
          fakes::edited(good, "currentLiterz", "currentLiteri-5")}) {
        readWith(bad);
        EXPECT_EQ(resultText(), "數據繼承失敗。\n請確認繼承代碼和密碼後重試。") << bad.substr(0, 40);
        // The failure dialog is closed before the next round, which needs the options' button
        // again.
        tapDialogButton("confirmButton");
        // The whole record is compared as text, so a failed transfer that had changed even one
        // field would be noticed.
        EXPECT_EQ(save::SaveDataText::write(record()), before);
        EXPECT_EQ(saveWrites(), writes);
    }
}

TEST_F(GameOptionSceneTest, PicturesOfTheScreenWithBothSwitchesOnAndWithTheMusicOff) {
    // Splits a pixel into red, green and blue and leaves out the top eight bits.
    const auto channels = [](uint32_t p) {
        return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    };
    // The share of a switch's box, around its middle line, drawn in the green of a switch that is on.
    const auto greenShare = [&](const auto& picture, int middle) {
        int green = 0, all = 0;
        // Every second pixel is sampled: 21 rows of 66 points, 1386 in all. `all` is counted in
        // the inner loop's step, so it matches the points visited.
        for (int y = middle - 20; y <= middle + 20; y += 2)
            for (int x = 296; x <= 426; x += 2, ++all) {
                const auto [r, g, b] = channels(picture->getPixel32(x, y));
                // A point counts when its green is more than 40 above both red and blue. A white
                // or grey point has three equal values and does not count.
                green += g > r + 40 && g > b + 40;
            }
        return double(green) / all;
    };
    constexpr int BGM_Y = 202, SE_Y = 266;
    toOptions();
    // A frame has to run before the picture is taken, so that the screen is drawn as it now
    // stands.
    step();
    savePicture("options");
    auto picture = runtime.picture();
    EXPECT_GT(greenShare(picture, BGM_Y), 0.4);
    EXPECT_GT(greenShare(picture, SE_Y), 0.4);
    // The back button's red at the top left.
    const auto [r, g, b] = channels(picture->getPixel32(60, 50));
    EXPECT_GT(r, g + 40);
    EXPECT_GT(r, b + 40);
    // The panel's dark face, and the menu background beside it on the layer beneath.
    for (int c : channels(picture->getPixel32(240, 560))) EXPECT_LT(c, 0x60);
    // One column near each edge of the stage, outside the panel, where the light background must
    // show through.
    for (int x : {10, 470}) EXPECT_GT(channels(picture->getPixel32(x, 400))[1], 0xA0) << x;

    press("bgmToggle");
    step();
    savePicture("options-music-off");
    picture = runtime.picture();
    // Under 0.05 allows at most 69 of the 1386 points to be green. The effects switch is measured
    // again to show that the press changed the music switch alone.
    EXPECT_LT(greenShare(picture, BGM_Y), 0.05);
    EXPECT_GT(greenShare(picture, SE_Y), 0.4);
}

}  // namespace
