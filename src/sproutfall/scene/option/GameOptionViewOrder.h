#pragma once
// What the options scene asks of its view: the sound switches' look and the dialogs of the data
// transfer and the contact form.
#include <string>

#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/dialog/OneButtonDialogType.h"

namespace sproutfall::scene::option {

class GameOptionViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void updateSoundToggles(bool bgmOn, bool seOn) = 0;
    // "通信中" while a transfer request runs: no touches, no back key.
    virtual void showWaitDialog() = 0;
    // A transfer's outcome under "データ引継ぎ"; its "OK" only closes it.
    virtual void showResultDialog(dialog::OneButtonDialogType::Index type, const std::string& message) = 0;
    // The record dialog; its "OK" sends RequestRecord.
    virtual void showRecordDialog() = 0;
    // The code and password dialog; its "OK" sends RequestRead with what was typed.
    virtual void showReadDialog() = 0;
    // The contact confirmation; its "OK" sends ContactConfirm.
    virtual void showContactConfirmDialog() = 0;
    virtual void hideWaitDialog() = 0;
    // The record, read and contact dialogs close themselves when a button is tapped.
    virtual void hideRecordDialog() = 0;
    virtual void hideReadDialog() = 0;
    virtual void hideContactConfirmDialog() = 0;
};

}  // namespace sproutfall::scene::option
