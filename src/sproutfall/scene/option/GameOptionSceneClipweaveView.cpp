/*
 * Shows the options screen and translates between it and the logic: taps on named child clips go
 * out as inputs through hook, and the logic's orders come back as calls that move the switches or
 * open and close dialogs. run() creates the clip, the back key action and the click sounds that
 * the other methods use, so it must come before any tap or order. Along the way it registers with
 * the gear how each piece is undone. Dialogs are kept in fields so that the final dispose task can
 * reach one that is still open.
 */
#include "sproutfall/scene/option/GameOptionSceneClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/MouseEvent.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::option {

using lattix::core::GearDispatcherKind;
using platform::classic::MouseEvent;
using platform::classic::MovieClip;
using util::SeKind;
using Input = GameOptionSceneInput;

LATTIX_GEAR_META_TABLE(GameOptionSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("bgAnimation", &GameOptionSceneClipweaveView::bgAnimation),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &GameOptionSceneClipweaveView::run))

void GameOptionSceneClipweaveView::run() {
    sceneClip = ui::EmbeddedClips::create(SCREEN_CLIP);
    // The device's back key runs the same handler as the back button, so both give the same sound
    // and the same input.
    backKeyAction = std::make_shared<device::BackKeyAction>([this] { onClickBackButton(); });
    gear.disposeTask([this] { backKeyAction->dispose(); }, LATTIX_POS);
    soundManager = std::make_shared<util::SoundManager>();
    // This reset() drops the view's pointer, while soundManager->reset() in the click methods is a
    // call on the manager itself.
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);

    auto listen = [this](const char* name, void (GameOptionSceneClipweaveView::*handler)()) {
        // child() gives a reference, so an owning pointer is taken from it: the dispose task below
        // then keeps the clip alive until its listener is off.
        auto clip = std::static_pointer_cast<MovieClip>(sceneClip->child<MovieClip>(name).shared_from_this());
        // The listener is a lambda, which cannot be compared with another, so the returned id is
        // the means of removing it.
        const auto id = clip->addEventListener(MouseEvent::CLICK, [this, handler](auto&) { (this->*handler)(); });
        gear.disposeTask([clip, id] { clip->removeEventListener(MouseEvent::CLICK, id); }, LATTIX_POS);
    };
    listen("backButton", &GameOptionSceneClipweaveView::onClickBackButton);
    listen("creditsButton", &GameOptionSceneClipweaveView::onClickCreditsButton);
    listen("tweetButton", &GameOptionSceneClipweaveView::onClickTweetButton);
    listen("reviewButton", &GameOptionSceneClipweaveView::onClickReviewButton);
    listen("licenseButton", &GameOptionSceneClipweaveView::onClickLicenseButton);
    listen("agreementButton", &GameOptionSceneClipweaveView::onClickAgreementButton);
    listen("contactButton", &GameOptionSceneClipweaveView::onClickContactButton);
    listen("succesionCodeButton", &GameOptionSceneClipweaveView::onClickSuccesionCodeButton);
    listen("dataSuccesionButton", &GameOptionSceneClipweaveView::onClickDataSuccesionButton);
    // A movie clip plays through its frames by itself, so a switch left running would alternate
    // between off and on until updateSoundToggles() picks a frame.
    for (const char* toggle : {"bgmToggle", "seToggle"}) sceneClip->child<MovieClip>(toggle).stop();
    listen("bgmToggle", &GameOptionSceneClipweaveView::onClickBgmToggle);
    listen("seToggle", &GameOptionSceneClipweaveView::onClickSeToggle);

    // The background is shared between menus and may already be running; starting it only when it
    // is not available lets it go on without a break.
    if (!bgAnimation->isAvailable()) bgAnimation->init();
    // With no sprite the screen simply appears without a background. The order matters: it is
    // added to the GPU layer, while the clip goes on the classic layer.
    if (const auto& bg = bgAnimation->getSprite()) layer->addChild(bg);
    flashLayer->addChild(sceneClip);

    // The dispose task holds its own pointers to the layer and the clip, so it does not depend on
    // what the fields contain by then.
    auto game = layer;
    auto shown = sceneClip;
    gear.disposeTask(
        [this, game, shown] {
            // A dialog still open goes with the screen: its buttons and back key belong to it.
            if (waitDialog && !waitDialog->isClosed()) waitDialog->close();
            // Each of these fields stays null until its dialog is first ordered, hence the checks.
            if (resultDialog) resultDialog->dispose();
            if (recordDialog) recordDialog->dispose();
            if (readDialog) readDialog->dispose();
            if (contactConfirmDialog) contactConfirmDialog->dispose();
            shown->removeFromParent();
            // The background is taken off, not ended: the next menu goes on with it.
            game->removeChildren();
        },
        LATTIX_POS);
}

void GameOptionSceneClipweaveView::updateSoundToggles(bool bgmOn, bool seOn) {
    // With music on and effects off, bgmToggle goes to frame 2 and seToggle to frame 1. Both are
    // set on every call, so the view keeps no state of the switches.
    sceneClip->child<MovieClip>("bgmToggle").gotoAndStop(bgmOn ? TOGGLE_ON_FRAME : TOGGLE_OFF_FRAME);
    sceneClip->child<MovieClip>("seToggle").gotoAndStop(seOn ? TOGGLE_ON_FRAME : TOGGLE_OFF_FRAME);
}

void GameOptionSceneClipweaveView::openLocked(dialog::DialogBase& dialog) {
    dialog.openOnLayer(flashLayer);
    // Both locks are tied to this dialog's closing, so the show and hide methods have nothing to
    // release themselves.
    dialog.disableRendraUntilClose(layer);
    dialog.stopBackKeyActionUntilClose(backKeyAction);
}

void GameOptionSceneClipweaveView::showWaitDialog() {
    waitDialog = dialog::WaitDialog::create(WAIT_TITLE);
    openLocked(*waitDialog);
}

void GameOptionSceneClipweaveView::hideWaitDialog() {
    // The field is null before the first wait and stays set after closing, which is why the
    // dispose task also asks isClosed().
    if (waitDialog) waitDialog->close();
}

void GameOptionSceneClipweaveView::showResultDialog(dialog::OneButtonDialogType::Index type,
                                                    const std::string& message) {
    resultDialog = dialog::OneButtonDialog::create(RESULT_TITLE, message, {}, "OK", type);
    openLocked(*resultDialog);
}

void GameOptionSceneClipweaveView::showRecordDialog() {
    // The answer keeps its own copy of hook instead of this, so it does not reach into the view
    // when it runs. Only "OK" sends an input; the empty callback means that going back tells the
    // logic nothing.
    auto viewHook = hook;
    recordDialog = dialog::TwoButtonDialog::create(
        RECORD_TITLE, RECORD_MESSAGE, {},
        [viewHook] { viewHook->viewInput(Input::of(Input::RequestRecord), LATTIX_POS); }, "戻る", "OK",
        dialog::TwoButtonDialogType::Large);
    openLocked(*recordDialog);
}

void GameOptionSceneClipweaveView::showReadDialog() {
    auto viewHook = hook;
    // What the dialog calls id is the transfer code: requestRead() packs it as relationCode, ahead
    // of the password.
    readDialog = dialog::IdPasswordDialog::create(
        READ_TITLE, {},
        [viewHook](const std::string& id, const std::string& password) {
            viewHook->viewInput(Input::requestRead(id, password), LATTIX_POS);
        },
        "キャンセル", "OK");
    openLocked(*readDialog);
}

void GameOptionSceneClipweaveView::showContactConfirmDialog() {
    auto viewHook = hook;
    contactConfirmDialog = dialog::TwoButtonDialog::create(
        CONTACT_TITLE, CONTACT_MESSAGE, {},
        [viewHook] { viewHook->viewInput(Input::of(Input::ContactConfirm), LATTIX_POS); }, "キャンセル", "OK",
        dialog::TwoButtonDialogType::Large);
    openLocked(*contactConfirmDialog);
    // Answered only by its buttons.
    contactConfirmDialog->setDialogBackKeyFunction([] {});
}

void GameOptionSceneClipweaveView::click() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    soundManager->reset();
}

void GameOptionSceneClipweaveView::send(const lattix::util::EnumValue& input) { hook->viewInput(input, LATTIX_POS); }

void GameOptionSceneClipweaveView::onClickBackButton() {
    // The sound is requested before the input because BackScene makes the logic change scenes, and
    // this view's dispose task drops soundManager.
    soundManager->seRequest(SeKind::of(SeKind::SysCance));
    soundManager->reset();
    send(Input::of(Input::BackScene));
}

void GameOptionSceneClipweaveView::onClickCreditsButton() {
    // Clicks first for the same reason as the back button: the input leads away from this screen.
    click();
    send(Input::of(Input::ToCreditsScene));
}

// The switches send first: switching effects off is already silent, switching them on clicks.
void GameOptionSceneClipweaveView::onClickBgmToggle() {
    send(Input::of(Input::ChangeBgmToggle));
    click();
}

void GameOptionSceneClipweaveView::onClickSeToggle() {
    send(Input::of(Input::ChangeSeToggle));
    click();
}

// This and the handlers below can send first and click afterwards, since their inputs open a page
// or a dialog and leave the screen in place.
void GameOptionSceneClipweaveView::onClickTweetButton() {
    send(Input::of(Input::Tweet));
    click();
}

void GameOptionSceneClipweaveView::onClickReviewButton() {
    send(Input::of(Input::Review));
    click();
}

void GameOptionSceneClipweaveView::onClickLicenseButton() {
    send(Input::of(Input::PressLicenseButton));
    click();
}

void GameOptionSceneClipweaveView::onClickAgreementButton() {
    send(Input::of(Input::PressAgreementButton));
    click();
}

void GameOptionSceneClipweaveView::onClickContactButton() {
    send(Input::of(Input::PressContactButton));
    click();
}

// Starts the giving side of the transfer: the record dialog, then RequestRecord, the wait and a
// result with code and password.
void GameOptionSceneClipweaveView::onClickSuccesionCodeButton() {
    send(Input::of(Input::PressSuccesionCodeButton));
    click();
}

// Starts the receiving side: the code and password dialog, then RequestRead, the wait and the
// result.
void GameOptionSceneClipweaveView::onClickDataSuccesionButton() {
    send(Input::of(Input::PressDataSuccesionButton));
    click();
}

}  // namespace sproutfall::scene::option
