// The dialogs of the kit on the authored clips: what the back key does with each, buttons that
// sound, act and close, pressing and sliding off, the ID and password dialog's typing, and what
// closing gives back.
#include <gtest/gtest.h>

#include "platform/PixelProbe.h"
#include "platform/classic/Bitmap.h"
#include "platform/gpu/Quad.h"
#include "sproutfall/scene/dialog/DialogFixture.h"
#include "sproutfall/scene/dialog/IdPasswordDialog.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/scene/dialog/TwoButtonDialog.h"
#include "sproutfall/scene/dialog/WaitDialog.h"
#include "sproutfall/util/SeKind.h"

namespace {

using sproutfall::device::BackKeyAction;
using sproutfall::scene::dialog::IdPasswordDialog;
using sproutfall::scene::dialog::OneButtonDialog;
using sproutfall::scene::dialog::OneButtonDialogType;
using sproutfall::scene::dialog::TwoButtonDialog;
using sproutfall::scene::dialog::TwoButtonDialogType;
using sproutfall::scene::dialog::WaitDialog;
using sproutfall::util::SeKind;
using DialogKit = kit_test::DialogFixture;

// The key press that closes the dialog is used up by it: the screen is awake again afterwards but
// must not receive that same press. Closing by the key is also not a tap, so the button's callback
// stays silent.
TEST_F(DialogKit, BackKeyClosesAButtonDialogWithoutItsCallbackAndWakesTheScreen) {
    int screenBacks = 0, taps = 0;
    auto screen = std::make_shared<BackKeyAction>([&] { ++screenBacks; });
    auto dialog = OneButtonDialog::create("エラー #3", "予期せぬエラーが発生しました。\n #3", [&] { ++taps; });
    // Both locks are set before opening and last until the dialog closes: this one puts the
    // screen's key handler to sleep, the next one makes the GPU layer ignore touches.
    dialog->stopBackKeyActionUntilClose(screen);
    dialog->disableRendraUntilClose(rendraLayer);
    dialog->openOnLayer(flashLayer);
    ASSERT_EQ(flashLayer->numChildren(), 1);
    EXPECT_EQ(dialog->dialog()->x(), -60);
    EXPECT_FALSE(screen->isActive());
    EXPECT_FALSE(rendraLayer->touchable());

    EXPECT_FALSE(backKey()) << "the application stays";
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(screenBacks, 0);
    EXPECT_EQ(flashLayer->numChildren(), 0);
    EXPECT_TRUE(rendraLayer->touchable());
    EXPECT_TRUE(screen->isActive());
    // The next press is the screen's again.
    EXPECT_FALSE(backKey());
    EXPECT_EQ(screenBacks, 1);
}

// One press reaches each active handler, not just the newest. Without stopBackKeyActionUntilClose
// the dialog closes and the screen goes back at once, so a screen that must stay has to be put to
// sleep.
TEST_F(DialogKit, AScreenThatDoesNotSleepGoesBackWhileItsDialogCloses) {
    int screenBacks = 0;
    auto screen = std::make_shared<BackKeyAction>([&] { ++screenBacks; });
    auto dialog = TwoButtonDialog::create("確認", "よろしいですか？");
    dialog->openOnLayer(flashLayer);
    EXPECT_FALSE(backKey());
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(DialogKit, TheWaitDialogSwallowsTheBackKeyUntilItsOwnerClosesIt) {
    // The handler fails the test if it ever runs, so no press in this test may reach the screen.
    auto screen = std::make_shared<BackKeyAction>([] { FAIL() << "the screen went back"; });
    auto wait = WaitDialog::create("通信中");
    wait->stopBackKeyActionUntilClose(screen);
    wait->disableRendraUntilClose(rendraLayer);
    wait->openOnLayer(flashLayer);
    EXPECT_EQ(wait->titleText().text(), "通信中");
    EXPECT_EQ(wait->titleText().format().font, "RocknRoll Regular");
    // The key is consumed although nothing closes. A wait dialog has no button either, so its
    // owner has to call close or the screen stays locked.
    EXPECT_FALSE(backKey()) << "the application stays";
    EXPECT_FALSE(wait->isClosed());
    EXPECT_EQ(flashLayer->numChildren(), 1);

    wait->close();
    EXPECT_EQ(flashLayer->numChildren(), 0);
    EXPECT_TRUE(screen->isActive());
    // Closing again only gives the GPU layer its touches back.
    screen->setActive(false);
    rendraLayer->setTouchable(false);
    wait->close();
    EXPECT_TRUE(rendraLayer->touchable());
    EXPECT_FALSE(screen->isActive());
    // The dialog's handler is gone and the screen's is inactive, so nobody prevents the default
    // and the platform would leave the game.
    EXPECT_TRUE(backKey()) << "with no active handler the key leaves the game";
}

TEST_F(DialogKit, AButtonDialogClosedAgainLeavesTheLayersAsTheNextScreenSetThem) {
    // The owner's end closed it inside its own button's action; the button's own close after the
    // action must not hand the GPU layer back while the next screen keeps it from touches.
    std::shared_ptr<TwoButtonDialog> dialog;
    // The variable is declared first and captured by reference, because the action needs the
    // dialog that create has not yet returned. By the time of the tap it is set.
    dialog = TwoButtonDialog::create("確認", "よろしいですか？", [&] {
        dialog->dispose();
        // Stands for the next screen locking the layer right after the dialog gave it back.
        rendraLayer->setTouchable(false);
    });
    dialog->disableRendraUntilClose(rendraLayer);
    dialog->openOnLayer(flashLayer);
    tap(*dialog->button1().buttonClip());
    EXPECT_TRUE(dialog->isClosed());
    // Still locked, so the button's own close had no effect on a dialog that was already closed.
    // The wait dialog above differs: closing that one twice does release the layer.
    EXPECT_FALSE(rendraLayer->touchable());
    EXPECT_EQ(flashLayer->numChildren(), 0);
}

// The two dialogs overlap for a moment: the second takes its locks while the first still holds the
// same ones. The first one's close must then not release what the second still needs.
TEST_F(DialogKit, ADialogWhoseButtonOpensTheNextLeavesTheScreenLockedUntilTheLastCloses) {
    int screenBacks = 0;
    auto screen = std::make_shared<BackKeyAction>([&] { ++screenBacks; });
    std::shared_ptr<WaitDialog> wait;
    // Takes either dialog type through its auto parameter, so both lock the same screen and the
    // same layer in the same order.
    auto lock = [&](auto& d) {
        d->stopBackKeyActionUntilClose(screen);
        d->disableRendraUntilClose(rendraLayer);
        d->openOnLayer(flashLayer);
    };
    // "OK" sends a request, whose wait dialog opens before the confirmation closes.
    auto confirm = TwoButtonDialog::create("確認", "送信しますか？", {}, [&] {
        wait = WaitDialog::create("通信中");
        lock(wait);
    });
    lock(confirm);
    tap(*confirm->button2().buttonClip());
    // From here the confirmation is gone and only the wait dialog can account for the locks. The
    // back key is swallowed by it, which keeps screenBacks at 0.
    ASSERT_TRUE(confirm->isClosed());
    EXPECT_FALSE(rendraLayer->touchable());
    EXPECT_FALSE(screen->isActive());
    EXPECT_FALSE(backKey());
    EXPECT_EQ(screenBacks, 0);
    // Closing the last holder releases both locks.
    wait->close();
    EXPECT_TRUE(rendraLayer->touchable());
    EXPECT_TRUE(screen->isActive());
}

TEST_F(DialogKit, ADialogNobodyKeepsOrOpensStillTakesTheBackKeyThenGoes) {
    // Only a weak pointer is kept. The returned shared pointer dies at the end of this statement,
    // so whatever keeps the dialog alive after it is the dialog itself.
    std::weak_ptr<OneButtonDialog> weak = OneButtonDialog::create("お知らせ", "メッセージ");
    ASSERT_FALSE(weak.expired()) << "a live dialog keeps itself";
    // The handler is active from creation on, not from opening: this dialog was never put on a
    // layer, yet the key closes it and ends its hold on itself.
    EXPECT_FALSE(backKey());
    EXPECT_TRUE(weak.expired()) << "closed, nothing holds it any more";
    EXPECT_TRUE(backKey()) << "its handler went with it";
}

TEST_F(DialogKit, ABackKeyFunctionCanKeepADialogOpen) {
    auto dialog = OneButtonDialog::create("再接続", "通信に失敗しました");
    // The given function replaces the closing, not the consuming: the key still does not leave the
    // game, and the dialog stays until someone closes it.
    dialog->setDialogBackKeyFunction([] {});
    dialog->openOnLayer(flashLayer);
    EXPECT_FALSE(backKey());
    EXPECT_FALSE(dialog->isClosed());
    // With the key function emptied nothing else would close it, and a dialog that is not closed
    // keeps itself alive.
    dialog->dispose();
}

TEST_F(DialogKit, AButtonSoundsThenActsThenCloses) {
    // A copy of the sounds played up to the moment the action runs. Reading the list after the tap
    // could not tell whether the sound came before or after the action.
    std::vector<std::string> heardAtTap;
    auto dialog = OneButtonDialog::create(
        "エラー", "本文", [&] { heardAtTap = played(); }, "OK", OneButtonDialogType::Large);
    dialog->disableRendraUntilClose(rendraLayer);
    dialog->openOnLayer(flashLayer);
    EXPECT_EQ(dialog->dialog()->className(), "SimpleLargeDialogAsset");
    auto& button = *dialog->button().buttonClip();
    EXPECT_EQ(button.child<platform::gpu::TextField>("buttonSprite.labelText").text(), "OK");

    // Pressed, then slid off and released elsewhere: the up look again and no click.
    press(button);
    // Frame 2 is the pressed look and frame 1 the up look.
    EXPECT_EQ(button.currentFrame(), 2);
    // The point lies outside the button. Leaving it restores the up look while the pointer is
    // still down, and the later release there neither sounds nor closes.
    runtime.classicStage().pointerMove(5, 5);
    EXPECT_EQ(button.currentFrame(), 1);
    runtime.classicStage().pointerUp(5, 5);
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_TRUE(played().empty());

    tap(button);
    // The sound was already there when the action ran, so the order is sound, action, close.
    EXPECT_EQ(heardAtTap, (std::vector<std::string>{"Button01Se"}));
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_TRUE(rendraLayer->touchable());
    EXPECT_TRUE(backKey()) << "the dialog's handler went when it closed";
}

TEST_F(DialogKit, EachButtonOfATwoButtonDialogRunsItsOwnActionWithItsOwnSound) {
    for (int which : {1, 2}) {
        // Fresh for each round, so it holds just the action of the button tapped in that round.
        std::vector<int> ran;
        // The two last arguments are the sounds of the buttons. The first is left empty and falls
        // back to the default Button01, while the second is set to Equip01.
        auto dialog = TwoButtonDialog::create(
            "購入確認", "1000貨幣強化", [&] { ran.push_back(1); }, [&] { ran.push_back(2); }, "やめる", "1000貨幣強化",
            TwoButtonDialogType::Asyn, std::nullopt, SeKind::of(SeKind::Equip01));
        dialog->openOnLayer(flashLayer);
        EXPECT_EQ(dialog->dialog()->className(), "TwoButtonAsynDialogAsset");
        auto& b1 = *dialog->button1().buttonClip();
        auto& b2 = *dialog->button2().buttonClip();
        EXPECT_EQ(b1.child<platform::gpu::TextField>("buttonSprite.labelText").text(), "やめる");
        tap(which == 1 ? b1 : b2);
        EXPECT_EQ(ran, std::vector<int>{which});
        EXPECT_TRUE(dialog->isClosed());
        EXPECT_EQ(flashLayer->numChildren(), 0);
        // Neither button reaches the closed dialog any more.
        tap(b1);
        EXPECT_EQ(ran.size(), 1u);
    }
    // The sounds of both rounds add up here. Four taps gave two sounds, so the taps on closed
    // dialogs were silent as well as without action.
    EXPECT_EQ(played(), (std::vector<std::string>{"Button01Se", "Equip01Se"}));
}

TEST_F(DialogKit, EveryLookHasItsClipAndTheKitsDefaults) {
    for (auto type : {OneButtonDialogType::Normal, OneButtonDialogType::Large}) {
        auto d = OneButtonDialog::create("t", "m", {}, "OK", type);
        EXPECT_EQ(d->dialog()->className(), OneButtonDialogType::clipOf(type));
        // Two frames are needed by each button clip, one for the up look and one for the pressed
        // look. An authored clip with a single frame could not show a press.
        EXPECT_EQ(d->button().buttonClip()->totalFrames(), 2);
        EXPECT_EQ(d->button().se(), SeKind::of(SeKind::Button01));
        EXPECT_EQ(d->messageText().text(), "m");
        EXPECT_EQ(d->messageText().format().font, "RocknRoll Regular");
        // A live dialog keeps itself and its key handler, so each one made in these loops is
        // disposed before the next is created.
        d->dispose();
    }
    for (auto type : {TwoButtonDialogType::Normal, TwoButtonDialogType::Large, TwoButtonDialogType::Warning,
                      TwoButtonDialogType::Asyn}) {
        auto d = TwoButtonDialog::create("t", "m", {}, {}, "キャンセル", "OK", type);
        EXPECT_EQ(d->dialog()->className(), TwoButtonDialogType::clipOf(type));
        for (auto* b : {&d->button1(), &d->button2()}) {
            EXPECT_EQ(b->buttonClip()->totalFrames(), 2);
            EXPECT_EQ(b->buttonClip()->currentFrame(), 1);
        }
        d->dispose();
    }
    // Made with title and message only, to pin the labels a caller gets without naming any.
    auto d = TwoButtonDialog::create("t", "m");
    EXPECT_EQ(d->button1().buttonClip()->child<platform::gpu::TextField>("buttonSprite.labelText").text(),
              "キャンセル");
    EXPECT_EQ(d->button2().buttonClip()->child<platform::gpu::TextField>("buttonSprite.labelText").text(), "OK");
    d->dispose();
}

TEST_F(DialogKit, APictureGoesBesideNarrowedText) {
    auto dialog = TwoButtonDialog::create("グレネード", "説明", {}, {}, "やめる", "OK", TwoButtonDialogType::Asyn);
    auto picture =
        platform::classic::Bitmap::create(std::make_shared<platform::image::BitmapData>(120, 120, false, 0xFF00FF00));
    dialog->moveTextAndAddSprite(picture);
    // The picture becomes a child of the dialog's clip, so the positions checked here are the
    // clip's own coordinates, not those of the stage.
    EXPECT_EQ(picture->parent(), dialog->dialog().get());
    EXPECT_EQ(picture->x(), 70);
    EXPECT_EQ(picture->y(), 215);
    for (auto* field : {&dialog->titleText(), &dialog->messageText()}) {
        // The picture is 120 wide and starts at 70, so it ends at 190. The text starts at 220,
        // which leaves a gap of 30, and with its width of 340 ends at 560.
        EXPECT_EQ(field->x(), 220);
        EXPECT_EQ(field->boxWidth(), 340);
    }
    dialog->dispose();
}

// The first callback belongs to button1 and the second to button2. Both receive the current
// contents of the two fields, so even cancelling hands over the texts.
TEST_F(DialogKit, TheIdAndPasswordDialogHandsOverWhatWasTyped) {
    std::vector<std::pair<std::string, std::string>> ok, cancel;
    auto dialog = IdPasswordDialog::create(
        "データ引き継ぎ", [&](const std::string& id, const std::string& pw) { cancel.emplace_back(id, pw); },
        [&](const std::string& id, const std::string& pw) { ok.emplace_back(id, pw); });
    dialog->openOnLayer(flashLayer);
    EXPECT_EQ(dialog->mainSprite().y(), IdPasswordDialog::MAIN_Y_TO_INPUT);
    EXPECT_EQ(dialog->idLabel().text(), "ID");
    EXPECT_EQ(dialog->passwordLabel().text(), "パスワード");
    EXPECT_EQ(dialog->passwordLabel().format().font, "RocknRoll Regular");
    EXPECT_TRUE(dialog->passwordInput().displayAsPassword());
    EXPECT_FALSE(dialog->idInput().displayAsPassword());

    auto& stage = runtime.classicStage();
    press(dialog->idInput());
    // Focus comes with the press: releasing in the corner, away from the field, does not take it
    // back.
    stage.pointerUp(0, 0);
    ASSERT_EQ(stage.focus(), &dialog->idInput());
    stage.textInput("AB12-cd34");
    press(dialog->passwordInput());
    stage.pointerUp(0, 0);
    stage.textInput("pass");
    // Removes the last letter, so "pass" becomes "pas" and the S typed next makes "pasS". That
    // shows editing works on the real text although the field displays it masked.
    stage.backspace();
    stage.textInput("S");
    tap(*dialog->button2().buttonClip());
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, std::string>>{{"AB12-cd34", "pasS"}}));
    EXPECT_TRUE(cancel.empty());
    // If the focus stayed on the closed dialog's field, later key input would still go to it.
    EXPECT_EQ(stage.focus(), nullptr) << "typing ends with the dialog";

    // Nothing typed: two empty texts; filled by code: what was filled.
    auto empty = IdPasswordDialog::create(
        "t", {}, [&](const std::string& id, const std::string& pw) { ok.emplace_back(id, pw); });
    empty->openOnLayer(flashLayer);
    tap(*empty->button2().buttonClip());
    auto filled = IdPasswordDialog::create(
        "t", [&](const std::string& id, const std::string& pw) { cancel.emplace_back(id, pw); });
    // Filled before opening and without any typing. The values must survive both the change of
    // labels and the opening.
    filled->setIdAndPassword("X1", "Y2");
    filled->changeLabels("引き継ぎコード", "暗証番号");
    EXPECT_EQ(filled->idLabel().text(), "引き継ぎコード");
    filled->openOnLayer(flashLayer);
    tap(*filled->button1().buttonClip());
    // The untouched dialog reported two empty strings. The cancel list holds one pair only, so no
    // tap on button2 ever ran a cancel callback.
    EXPECT_EQ(ok.back(), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(cancel, (std::vector<std::pair<std::string, std::string>>{{"X1", "Y2"}}));
}

}  // namespace

namespace {

TEST_F(DialogKit, ADialogShadesTheScreenAndShowsItsPanelTitleAndButton) {
    // A white field over the whole 480 x 800 stage gives the shade a known colour to darken.
    rendraLayer->addChild(platform::gpu::Quad::create(480, 800, 0xFFFFFF));
    auto dialog = OneButtonDialog::create("エラー #7", "予期せぬエラーが発生しました。\n #7");
    dialog->openOnLayer(flashLayer);
    // The picture is only current after a frame has been drawn, so opening must be followed by one
    // before pixels are read.
    runtime.frame();
    auto picture = runtime.picture();
    // White at 255 comes out near 128, so the shade takes about half the light. The last argument
    // is the tolerance, 12 here.
    EXPECT_TRUE(probe::pixelNear(*picture, 5, 5, 0xFF808080, 12)) << "the white field behind is shaded";
    EXPECT_TRUE(probe::pixelNear(*picture, 240, 430, 0xFFFCF1D8, 24)) << "the panel's body";
    const uint32_t band = picture->getPixel32(400, 280);
    // The colour is packed as ARGB: a shift of 8 gives green and a shift of 16 gives red.
    // Comparing the two allows any green shade instead of one exact value.
    EXPECT_GT((band >> 8) & 0xFF, (band >> 16) & 0xFF) << "the title band is green";
    const auto button = centreOf(*dialog->button().buttonClip());
    // Sampled 60 left of and 8 below the centre. Only the red part is checked, which must exceed
    // 192.
    const uint32_t face = picture->getPixel32(int(button.x) - 60, int(button.y) + 8);
    EXPECT_GT((face >> 16) & 0xFF, 0xC0u) << "the button is orange";
    // The title's white letters stand on the band.
    int white = 0;
    // Counts near-white pixels along one row through the title, from x 100 to 299. More than five
    // are asked for, so the check does not depend on the exact shape of the letters.
    for (int x = 100; x < 300; ++x) white += probe::near(picture->getPixel32(x, 290), 0xFFFFFFFF, 30) ? 1 : 0;
    EXPECT_GT(white, 5);
    dialog->dispose();
    // A second frame is needed, since the picture taken earlier still shows the dialog. The corner
    // must then be white again, with a tolerance of only 4.
    runtime.frame();
    EXPECT_TRUE(probe::pixelNear(*runtime.picture(), 5, 5, 0xFFFFFFFF, 4)) << "closed: nothing left on top";
}

}  // namespace
