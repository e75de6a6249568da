/*
 * Builds a dialog around two text inputs and hands what they hold to one of two callbacks. The
 * constructor looks up the clip's parts and wires each button to a tap method, and create then
 * starts the finished object. A tap passes both texts to its callback and closes the dialog. The
 * part pointers are borrowed from dialog_, not owned here.
 */
#include "sproutfall/scene/dialog/IdPasswordDialog.h"

#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::dialog {

using platform::gpu::TextField;

std::shared_ptr<IdPasswordDialog> IdPasswordDialog::create(const std::string& title, Tap onTap1, Tap onTap2,
                                                           const std::string& label1, const std::string& label2,
                                                           std::optional<lattix::util::EnumValue> se1,
                                                           std::optional<lattix::util::EnumValue> se2) {
    // The constructor is private, so std::make_shared could not call it; start runs once the
    // shared_ptr owns the object.
    std::shared_ptr<IdPasswordDialog> d(new IdPasswordDialog(title, std::move(onTap1), std::move(onTap2), label1,
                                                             label2, std::move(se1), std::move(se2)));
    d->start();
    return d;
}

// The base is built first, so dialog_ exists when the initializers look up its children. Each
// click lambda gets a DialogBase&, and its static_cast relies on that being the dialog that added
// the button.
IdPasswordDialog::IdPasswordDialog(const std::string& title, Tap onTap1, Tap onTap2, const std::string& label1,
                                   const std::string& label2, std::optional<lattix::util::EnumValue> se1,
                                   std::optional<lattix::util::EnumValue> se2)
    : DialogBase("IdPassInputDialogAsset", "mainClip.titleText"),
      mainSprite_(&dialog_->child<platform::gpu::Sprite>("mainClip")),
      idLabel_(&dialog_->child<TextField>("mainClip.idLabelText")),
      passwordLabel_(&dialog_->child<TextField>("mainClip.passwordLabelText")),
      idInput_(&dialog_->child<TextField>("mainClip.idInputText")),
      passwordInput_(&dialog_->child<TextField>("mainClip.passwordInputText")),
      button1_(&addButton("mainClip.button1", label1, std::move(se1),
                          [](DialogBase& d) { static_cast<IdPasswordDialog&>(d).tapButton1Listener(); })),
      button2_(&addButton("mainClip.button2", label2, std::move(se2),
                          [](DialogBase& d) { static_cast<IdPasswordDialog&>(d).tapButton2Listener(); })),
      onTapButton1_(std::move(onTap1)),
      onTapButton2_(std::move(onTap2)) {
    mainSprite_->setY(MAIN_Y_TO_INPUT);
    setText(*titleText_, title);
    changeLabels("ID", "パスワード");
    for (TextField* input : {idInput_, passwordInput_}) {
        input->setInput(true);
        setText(*input, "");
    }
    passwordInput_->setDisplayAsPassword(true);
}

void IdPasswordDialog::tapButton1Listener() {
    // The callback runs before dispose, while the dialog is still up, and gets the texts
    // unchecked, so either may be empty. Without a callback the tap just closes.
    if (onTapButton1_) onTapButton1_(idInput_->text(), passwordInput_->text());
    dispose();
}

void IdPasswordDialog::tapButton2Listener() {
    if (onTapButton2_) onTapButton2_(idInput_->text(), passwordInput_->text());
    dispose();
}

void IdPasswordDialog::setIdAndPassword(const std::string& id, const std::string& password) {
    idInput_->setText(id);
    passwordInput_->setText(password);
}

void IdPasswordDialog::changeLabels(const std::string& idLabel, const std::string& passwordLabel) {
    setText(*idLabel_, idLabel);
    setText(*passwordLabel_, passwordLabel);
}

void IdPasswordDialog::beforeClose() {
    auto& stage = util::PlatformContext::runtime().classicStage();
    // Focus is dropped only if one of these two inputs holds it; focus elsewhere on the stage is
    // left alone.
    if (stage.focus() == idInput_ || stage.focus() == passwordInput_) stage.setFocus(nullptr);
}

}  // namespace sproutfall::scene::dialog
