#pragma once
// The dialog where a data-transfer code and its password are typed: two labelled input fields,
// the password shown masked, and two buttons that each hand the two texts as they stand to
// their action and close the dialog. The back key closes it without either action.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sproutfall/scene/dialog/DialogBase.h"

namespace sproutfall::scene::dialog {

class IdPasswordDialog : public DialogBase {
public:
    using Tap = std::function<void(const std::string& id, const std::string& password)>;
    // The height at which the main part stands in the clip.
    static constexpr double MAIN_Y_TO_INPUT = 28;

    // Listening to the back key from now on; nothing shows before openOnLayer. A sound not
    // given is Button01.
    static std::shared_ptr<IdPasswordDialog> create(const std::string& title, Tap onTap1 = {}, Tap onTap2 = {},
                                                    const std::string& label1 = "キャンセル",
                                                    const std::string& label2 = "OK",
                                                    std::optional<lattix::util::EnumValue> se1 = std::nullopt,
                                                    std::optional<lattix::util::EnumValue> se2 = std::nullopt);

    void tapButton1Listener();
    void tapButton2Listener();
    // Fills the two inputs.
    void setIdAndPassword(const std::string& id, const std::string& password);
    // Sets the two label texts in the dialog font.
    void changeLabels(const std::string& idLabel, const std::string& passwordLabel);
    // Closes the dialog without an action.
    void dispose() { closeDialog(); }

    platform::gpu::Sprite& mainSprite() const { return *mainSprite_; }
    platform::gpu::TextField& idLabel() const { return *idLabel_; }
    platform::gpu::TextField& passwordLabel() const { return *passwordLabel_; }
    platform::gpu::TextField& idInput() const { return *idInput_; }
    platform::gpu::TextField& passwordInput() const { return *passwordInput_; }
    DialogButton& button1() const { return *button1_; }
    DialogButton& button2() const { return *button2_; }

    std::string toString() const override { return "[object IdPasswordDialog]"; }

private:
    IdPasswordDialog(const std::string& title, Tap onTap1, Tap onTap2, const std::string& label1,
                     const std::string& label2, std::optional<lattix::util::EnumValue> se1,
                     std::optional<lattix::util::EnumValue> se2);
    // Typing stops when the dialog that holds the focused input goes.
    void beforeClose() override;

    platform::gpu::Sprite* mainSprite_;
    platform::gpu::TextField* idLabel_;
    platform::gpu::TextField* passwordLabel_;
    platform::gpu::TextField* idInput_;
    platform::gpu::TextField* passwordInput_;
    DialogButton* button1_;
    DialogButton* button2_;
    Tap onTapButton1_;
    Tap onTapButton2_;
};

}  // namespace sproutfall::scene::dialog
