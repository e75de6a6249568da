/*
 * Shows a title and a message over a single button. The type picks the clip that the base loads,
 * the constructor fills its texts and wires the button, and create starts the finished dialog. A
 * click then passes through tapButtonListener, which closes the dialog after the action.
 */
#include "sproutfall/scene/dialog/OneButtonDialog.h"

namespace sproutfall::scene::dialog {

std::shared_ptr<OneButtonDialog> OneButtonDialog::create(const std::string& title, const std::string& message,
                                                         std::function<void()> onTap, const std::string& buttonLabel,
                                                         OneButtonDialogType::Index type,
                                                         std::optional<lattix::util::EnumValue> se) {
    std::shared_ptr<OneButtonDialog> d(
        new OneButtonDialog(title, message, std::move(onTap), buttonLabel, type, std::move(se)));
    d->start();
    return d;
}

OneButtonDialog::OneButtonDialog(const std::string& title, const std::string& message, std::function<void()> onTap,
                                 const std::string& buttonLabel, OneButtonDialogType::Index type,
                                 std::optional<lattix::util::EnumValue> se)
    : DialogBase(OneButtonDialogType::clipOf(type), "titleText"),
      messageText_(&dialog_->child<platform::gpu::TextField>("explainText")),
      button_(&addButton("confirmButton", buttonLabel, std::move(se),
                         [](DialogBase& d) { static_cast<OneButtonDialog&>(d).tapButtonListener(); })),
      onTapButton_(std::move(onTap)) {
    setText(*titleText_, title);
    setText(*messageText_, message);
}

void OneButtonDialog::tapButtonListener() {
    // An empty action is skipped, but the dialog still closes.
    if (onTapButton_) onTapButton_();
    dispose();
}

}  // namespace sproutfall::scene::dialog
