#pragma once
// A confirmation with two buttons: each runs its action and closes the dialog; the back key
// closes it without either.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sproutfall/scene/dialog/DialogBase.h"
#include "sproutfall/scene/dialog/TwoButtonDialogType.h"

namespace sproutfall::scene::dialog {

class TwoButtonDialog : public DialogBase {
public:
    // Listening to the back key from now on; nothing shows before openOnLayer. A sound not
    // given is Button01.
    static std::shared_ptr<TwoButtonDialog> create(const std::string& title, const std::string& message,
                                                   std::function<void()> onTap1 = {}, std::function<void()> onTap2 = {},
                                                   const std::string& label1 = "キャンセル",
                                                   const std::string& label2 = "OK",
                                                   TwoButtonDialogType::Index type = TwoButtonDialogType::Normal,
                                                   std::optional<lattix::util::EnumValue> se1 = std::nullopt,
                                                   std::optional<lattix::util::EnumValue> se2 = std::nullopt);

    // The buttons' clicks: the button's action, then closing.
    void tapButton1Listener();
    void tapButton2Listener();
    // A picture at the left of narrowed text: the title and the message move to x = textX and
    // narrow to textWidth, the sprite joins the clip at the position.
    void moveTextAndAddSprite(std::shared_ptr<platform::gpu::DisplayObject> sprite,
                              platform::geom::Point position = {70, 215}, double textX = 220, double textWidth = 340) {
        placeSpriteBesideText(*messageText_, std::move(sprite), position, textX, textWidth);
    }
    // Closes the dialog without an action.
    void dispose() { closeDialog(); }

    platform::gpu::TextField& messageText() const { return *messageText_; }
    DialogButton& button1() const { return *button1_; }
    DialogButton& button2() const { return *button2_; }

    std::string toString() const override { return "[object TwoButtonDialog]"; }

private:
    TwoButtonDialog(const std::string& title, const std::string& message, std::function<void()> onTap1,
                    std::function<void()> onTap2, const std::string& label1, const std::string& label2,
                    TwoButtonDialogType::Index type, std::optional<lattix::util::EnumValue> se1,
                    std::optional<lattix::util::EnumValue> se2);

    platform::gpu::TextField* messageText_;
    DialogButton* button1_;
    DialogButton* button2_;
    std::function<void()> onTapButton1_;
    std::function<void()> onTapButton2_;
};

}  // namespace sproutfall::scene::dialog
