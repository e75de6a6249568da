/*
 * Shows a title and a message over two buttons with independent actions. The type picks the clip,
 * the constructor fills its texts and ties each button to its own tap method, and create starts
 * the finished dialog. A tap runs that button's action, if there is one, and then closes the
 * dialog.
 */
#include "sproutfall/scene/dialog/TwoButtonDialog.h"

namespace sproutfall::scene::dialog {

std::shared_ptr<TwoButtonDialog> TwoButtonDialog::create(const std::string& title, const std::string& message,
                                                         std::function<void()> onTap1, std::function<void()> onTap2,
                                                         const std::string& label1, const std::string& label2,
                                                         TwoButtonDialogType::Index type,
                                                         std::optional<lattix::util::EnumValue> se1,
                                                         std::optional<lattix::util::EnumValue> se2) {
    std::shared_ptr<TwoButtonDialog> d(new TwoButtonDialog(title, message, std::move(onTap1), std::move(onTap2), label1,
                                                           label2, type, std::move(se1), std::move(se2)));
    d->start();
    return d;
}

// Every clip that clipOf can name must hold the parts titleText, explainText, button1 and button2,
// since the lookups are the same for all types. The static_cast in each click lambda relies on the
// DialogBase& being the dialog that added the button.
TwoButtonDialog::TwoButtonDialog(const std::string& title, const std::string& message, std::function<void()> onTap1,
                                 std::function<void()> onTap2, const std::string& label1, const std::string& label2,
                                 TwoButtonDialogType::Index type, std::optional<lattix::util::EnumValue> se1,
                                 std::optional<lattix::util::EnumValue> se2)
    : DialogBase(TwoButtonDialogType::clipOf(type), "titleText"),
      messageText_(&dialog_->child<platform::gpu::TextField>("explainText")),
      button1_(&addButton("button1", label1, std::move(se1),
                          [](DialogBase& d) { static_cast<TwoButtonDialog&>(d).tapButton1Listener(); })),
      button2_(&addButton("button2", label2, std::move(se2),
                          [](DialogBase& d) { static_cast<TwoButtonDialog&>(d).tapButton2Listener(); })),
      onTapButton1_(std::move(onTap1)),
      onTapButton2_(std::move(onTap2)) {
    setText(*titleText_, title);
    setText(*messageText_, message);
}

void TwoButtonDialog::tapButton1Listener() {
    // The action comes before dispose, so it runs with the dialog still up; if it throws, dispose
    // is not reached.
    if (onTapButton1_) onTapButton1_();
    dispose();
}

void TwoButtonDialog::tapButton2Listener() {
    if (onTapButton2_) onTapButton2_();
    dispose();
}

}  // namespace sproutfall::scene::dialog
