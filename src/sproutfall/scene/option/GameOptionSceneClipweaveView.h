#pragma once
// The options screen's view: the screen clip GameOption on the classic layer over the menu
// background, its buttons and the two sound switches turned into inputs (each with its click,
// before or after the input as the control has it), the two entries of the data transfer, and
// the dialogs the scene orders: the wait, the transfer's result, record and read dialogs and the
// contact confirmation. Every dialog keeps the GPU layer from touches and puts the screen's back
// key to sleep until it closes.
#include <memory>
#include <string>

#include "platform/classic/MovieClip.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/dialog/IdPasswordDialog.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/scene/dialog/TwoButtonDialog.h"
#include "sproutfall/scene/dialog/WaitDialog.h"
#include "sproutfall/scene/option/GameOptionViewOrder.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::option {

class GameOptionSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public GameOptionViewOrder {
    LATTIX_GEAR_META(GameOptionSceneClipweaveView)
public:
    static constexpr const char* SCREEN_CLIP = "GameOption";
    // The switch clips: frame 1 off, frame 2 on.
    static constexpr int TOGGLE_OFF_FRAME = 1;
    static constexpr int TOGGLE_ON_FRAME = 2;
    static constexpr const char* WAIT_TITLE = "通信中";
    static constexpr const char* RESULT_TITLE = "データ引継ぎ";
    static constexpr const char* RECORD_TITLE = "データ引継ぎ設定";
    static constexpr const char* RECORD_MESSAGE =
        "ゲームデータを引継ぐために必要な引継ぎコードとパスワードの設定を行います。\n\n"
        "引継ぎコード、パスワードは新しい端末にゲームデータを引継ぐときに必要になります。\n\n"
        "引継ぎコードとパスワードは他人に教えないようにしてください。";
    static constexpr const char* READ_TITLE = "データ引継ぎ";
    static constexpr const char* CONTACT_TITLE = "お問い合わせ";
    static constexpr const char* CONTACT_MESSAGE =
        "ご利用機種のOSバージョン、アプリバージョン、ご利用機種名を送信します。送信された情報はお問い合わせ内容を"
        "確認するために利用します。情報を送信せずにお問い合わせを行う場合は「キャンセル」を選択し、ミレルーンサイトか"
        "らお問い合わせください。";

    void run();
    std::string toString() const override { return "[object GameOptionSceneClipweaveView]"; }

    // GameOptionViewOrder
    void updateSoundToggles(bool bgmOn, bool seOn) override;
    void showWaitDialog() override;
    void showResultDialog(dialog::OneButtonDialogType::Index type, const std::string& message) override;
    void showRecordDialog() override;
    void showReadDialog() override;
    void showContactConfirmDialog() override;
    void hideWaitDialog() override;
    void hideRecordDialog() override {}
    void hideReadDialog() override {}
    void hideContactConfirmDialog() override {}

    // The controls of the screen clip.
    void onClickBackButton();
    void onClickCreditsButton();
    void onClickBgmToggle();
    void onClickSeToggle();
    void onClickTweetButton();
    void onClickReviewButton();
    void onClickLicenseButton();
    void onClickAgreementButton();
    void onClickContactButton();
    // The data transfer's two entries: the code for a new device, and the code typed on it.
    void onClickSuccesionCodeButton();
    void onClickDataSuccesionButton();

    platform::classic::MovieClipPtr sceneClip;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    // The click sounds' own manager, so that the logic's requests do not silence them.
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    std::shared_ptr<dialog::WaitDialog> waitDialog;
    std::shared_ptr<dialog::OneButtonDialog> resultDialog;
    std::shared_ptr<dialog::TwoButtonDialog> recordDialog;
    std::shared_ptr<dialog::IdPasswordDialog> readDialog;
    std::shared_ptr<dialog::TwoButtonDialog> contactConfirmDialog;

private:
    void click();
    void send(const lattix::util::EnumValue& input);
    // Opens a dialog over the screen: the GPU layer takes no touches and the screen's back key
    // sleeps until it closes.
    void openLocked(dialog::DialogBase& dialog);
};

}  // namespace sproutfall::scene::option
