/*
 * Runs the logic of the options screen: run() takes the view and the page addresses, then
 * viewInput() hands each button, dialog answer or server answer to one step. The switches and a
 * downloaded save work on the one record in globalStatus, redraw the switches from it and store it
 * through saveDataManager. A transfer is spread over several inputs: a request method raises the
 * wait dialog and returns, and a later success or failure input takes it down and shows the
 * outcome. The other steps rely on the view, the addresses and the back stack that run() sets, so
 * it has to come first.
 */
#include "sproutfall/scene/option/GameOptionScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "logging/Note.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/extensions/GetBuild.h"
#include "sproutfall/gaming/HttpUtil.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::option {

using context::LogicSceneDispatcherKind;
using dialog::OneButtonDialogType;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using Input = GameOptionSceneInput;

// The absorbed fields must be filled before run(), which reads globalStatus and devConfig straight
// away. The back stack is not in this list because run() absorbs it itself.
LATTIX_GEAR_META_TABLE(GameOptionScene, context::LogicScene, M::absorb("globalStatus", &GameOptionScene::globalStatus),
                       M::absorb("saveDataManager", &GameOptionScene::saveDataManager),
                       M::absorb("httpRequestService", &GameOptionScene::httpRequestService),
                       M::absorb("soundManager", &GameOptionScene::soundManager),
                       M::absorb("devConfig", &GameOptionScene::devConfig),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &GameOptionScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         Input::type(), &GameOptionScene::viewInput))

void GameOptionScene::run() {
    backtrack = gear.absorb<system::IBacktrack>(LATTIX_POS);
    viewSceneOrder = std::dynamic_pointer_cast<GameOptionViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::GameOption)));
    // A view of another type turns into null in the cast above, so the scene stops here and not at
    // its first order to the view.
    if (!viewSceneOrder) throw std::runtime_error("設定のビューがありません");
    const auto& record = *globalStatus->saveData;
    // The view knows no setting of its own, so the saved ones have to be drawn once before the
    // first tap.
    viewSceneOrder->updateSoundToggles(record.bgmOn, record.seOn);

    const auto& pages = devConfig->webPageHosts;
    // The agreement and licence pages depend on the build kind, the contact page does not. All are
    // worked out once here, and the button inputs later open the stored text.
    agreementURLString = pages.agreementUrl(devConfig->buildKind);
    licenseURLString = pages.licenseUrl(devConfig->buildKind);
    contactURLString = pages.contactUrl();
    reviewURLString = globalStatus->reviewUrlString;
}

void GameOptionScene::viewInput(const EnumValue& input) {
    switch (input.index()) {
        case Input::BackScene: backScene(); break;
        case Input::ToCreditsScene: changeToCreditsScene(); break;
        case Input::ChangeBgmToggle: toggleBgm(); break;
        case Input::ChangeSeToggle: toggleSe(); break;
        case Input::Tweet: open(shareURLString()); break;
        case Input::Review: open(reviewURLString); break;
        case Input::PressDataSuccesionButton: viewSceneOrder->showReadDialog(); break;
        case Input::PressSuccesionCodeButton: viewSceneOrder->showRecordDialog(); break;
        case Input::PressAgreementButton: open(agreementURLString); break;
        case Input::PressContactButton: viewSceneOrder->showContactConfirmDialog(); break;
        case Input::PressLicenseButton: open(licenseURLString); break;
        case Input::RequestRecord: requestRecord(); break;
        case Input::JsonRecordSucceed: recordSucceed(input); break;
        // A failed request has changed nothing in the save, so closing the wait and telling the
        // player is enough.
        case Input::JsonRecordFailed:
            viewSceneOrder->hideWaitDialog();
            viewSceneOrder->showResultDialog(OneButtonDialogType::Normal, RECORD_FAILED);
            break;
        case Input::RequestRead: requestRead(input); break;
        case Input::JsonReadSucceed: read(input.param(0).asText()); break;
        case Input::JsonReadFailed:
            viewSceneOrder->hideWaitDialog();
            viewSceneOrder->showResultDialog(OneButtonDialogType::Normal, READ_FAILED);
            break;
        case Input::ContactConfirm: open(contactAddress()); break;
        case Input::AcceptRecord:
        case Input::AcceptRead:
        default: break;
    }
}

void GameOptionScene::backScene() {
    // pop() is called on the concrete stack, so the absorbed interface is cast down first. The
    // popped class name goes straight to makeScene(), which builds the scene anew with none of its
    // former state.
    auto stack = std::dynamic_pointer_cast<system::Backtrack>(backtrack);
    if (!stack) throw std::runtime_error("戻り先のスタックがありません");
    logic->changeState(SceneRegistry::instance().makeScene(stack->pop()), LATTIX_POS);
}

void GameOptionScene::changeToCreditsScene() {
    // Nothing is popped here, so the entry that backScene() needs is still on the stack when the
    // credits open.
    logic->changeState(SceneRegistry::instance().makeScene(CREDITS_SCENE), LATTIX_POS);
}

std::string GameOptionScene::shareURLString() const {
    // The tags begin with a space, which keeps the first one from running into the product page's
    // address.
    return devConfig->webPageHosts.shareUrl(std::string(Resolver::TweetUrl) + SHARE_TAGS);
}

std::string GameOptionScene::contactAddress() const {
    std::string os = DUMMY_OS, model = DUMMY_MODEL;
    // With dummyAne set, the extension is never constructed and the two dummy texts go out as they
    // are; being plain letters, they need no encoding. Real values can hold spaces: release 13
    // gives "Android 13", sent as "Android%2013".
    if (!devConfig->dummyAne) {
        extensions::GetBuild build;
        os = gaming::HttpUtil::encodeURIComponent("Android " + build.getVersionRelease());
        model = gaming::HttpUtil::encodeURIComponent(build.getModel());
    }
    // Each field is joined with "&", so the contact address must already carry a query of its own.
    // With the dummies the text ends in "&entry_model=noneModel".
    return contactURLString + "&entry_os=" + os + "&entry_appli=" + util::ApplicationUtil::getVersion() +
           "&entry_model=" + model;
}

void GameOptionScene::toggleBgm() {
    auto& record = *globalStatus->saveData;
    // The flag is flipped first because the steps below all read the record: from off to on, the
    // switch is drawn on, true is stored and the options track starts.
    record.bgmOn = !record.bgmOn;
    viewSceneOrder->updateSoundToggles(record.bgmOn, record.seOn);
    save();
    restartBgm();
}

void GameOptionScene::toggleSe() {
    // Every effect reads the switch when it plays: nothing to tell the sound manager.
    auto& record = *globalStatus->saveData;
    record.seOn = !record.seOn;
    viewSceneOrder->updateSoundToggles(record.bgmOn, record.seOn);
    save();
}

void GameOptionScene::restartBgm() {
    // Reads the switch from the current record, so callers must have changed or replaced that
    // record before they call this.
    if (globalStatus->saveData->bgmOn)
        soundManager->bgmRequest(soundManager->getOptionBgm());
    else
        soundManager->bgmStop();
}

void GameOptionScene::requestRecord() {
    const auto& record = *globalStatus->saveData;
    // The wait goes up before the request, so it already stands when the answer's input comes to
    // take it down.
    viewSceneOrder->showWaitDialog();
    // A save without a user id sends an empty text in its place. The whole record travels as text,
    // in the form that read() later takes apart on the other device.
    httpRequestService->jsonRecord(record.userId.value_or(""), record.uuid, save::SaveDataText::write(record));
}

void GameOptionScene::recordSucceed(const EnumValue& input) {
    // The player needs both on the new device: the dialog is the one place they are shown.
    const std::string code = input.param(0).asText();
    // Parameter 0 is the code and 1 the password, the order in which jsonRecordSucceed() packs
    // them.
    const std::string password = input.param(1).asText();
    viewSceneOrder->hideWaitDialog();
    viewSceneOrder->showResultDialog(
        OneButtonDialogType::Large,
        std::string(RECORD_RESULT_CODE) + code + "\n" + RECORD_RESULT_PASSWORD + password + RECORD_RESULT_GUIDE);
}

void GameOptionScene::requestRead(const EnumValue& input) {
    viewSceneOrder->hideReadDialog();
    viewSceneOrder->showWaitDialog();
    // Sends this device's uuid, then the typed code and password. The save stays untouched until
    // the answer reaches read().
    httpRequestService->jsonRead(globalStatus->saveData->uuid, input.param(0).asText(), input.param(1).asText());
}

void GameOptionScene::read(const std::string& saveText) {
    // Declared outside the try so that the checked record outlives it. Reading and version update
    // both happen inside, before anything of the current save is changed.
    std::shared_ptr<save::SaveDataVersion3> downloaded;
    try {
        downloaded = saveDataManager->versionUpDate(save::SaveDataText::read(saveText));
    } catch (const std::exception& e) {
        // A save that cannot be read or fails its checks is the server's fault, not the game's:
        // the player hears that the transfer failed and keeps the save as it is.
        logging::Note note({logging::CommonTag::of(logging::CommonTag::Warning)});
        note.log(std::string("a downloaded save was refused: ") + e.what(), LATTIX_POS);
        viewSceneOrder->hideWaitDialog();
        viewSceneOrder->showResultDialog(OneButtonDialogType::Normal, READ_FAILED);
        return;
    }
    // Everything comes from the downloaded record but the user id, which stays this device's.
    downloaded->userId = globalStatus->saveData->userId;
    // Stored before the swap in memory: if save() throws, globalStatus still holds the old record.
    saveDataManager->save(*downloaded);
    // This replaces the pointer, not the contents, so a reference taken from the old record does
    // not see the new one. That is why the methods here fetch the record afresh on each call.
    globalStatus->saveData = downloaded;
    viewSceneOrder->hideWaitDialog();
    viewSceneOrder->showResultDialog(OneButtonDialogType::Normal, READ_SUCCEEDED);
    // The downloaded switches may differ from the ones shown. If music was on here and is off in
    // the download, the switch moves to off and restartBgm() stops the track.
    viewSceneOrder->updateSoundToggles(downloaded->bgmOn, downloaded->seOn);
    restartBgm();
}

void GameOptionScene::save() { saveDataManager->save(*globalStatus->saveData); }

void GameOptionScene::open(const std::string& url) { util::PlatformContext::runtime().openUrl(url); }

}  // namespace sproutfall::scene::option
