#pragma once
// A dialog of information or an error with one button: the button runs its action and closes
// the dialog; the back key closes it without the action.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sproutfall/scene/dialog/DialogBase.h"
#include "sproutfall/scene/dialog/OneButtonDialogType.h"

namespace sproutfall::scene::dialog {

class OneButtonDialog : public DialogBase {
public:
    // Listening to the back key from now on; nothing shows before openOnLayer. The sound is
    // Button01 when none is given.
    static std::shared_ptr<OneButtonDialog> create(const std::string& title, const std::string& message,
                                                   std::function<void()> onTap = {},
                                                   const std::string& buttonLabel = "OK",
                                                   OneButtonDialogType::Index type = OneButtonDialogType::Normal,
                                                   std::optional<lattix::util::EnumValue> se = std::nullopt);

    // The button's click: its action, then closing.
    void tapButtonListener();
    // A picture at the left of narrowed text: the title and the message move to x = textX and
    // narrow to textWidth, the sprite joins the clip at the position.
    void moveTextAndAddSprite(std::shared_ptr<platform::gpu::DisplayObject> sprite,
                              platform::geom::Point position = {70, 215}, double textX = 220, double textWidth = 340) {
        placeSpriteBesideText(*messageText_, std::move(sprite), position, textX, textWidth);
    }
    // Closes the dialog without the action.
    void dispose() { closeDialog(); }

    platform::gpu::TextField& messageText() const { return *messageText_; }
    DialogButton& button() const { return *button_; }

    std::string toString() const override { return "[object OneButtonDialog]"; }

private:
    OneButtonDialog(const std::string& title, const std::string& message, std::function<void()> onTap,
                    const std::string& buttonLabel, OneButtonDialogType::Index type,
                    std::optional<lattix::util::EnumValue> se);

    platform::gpu::TextField* messageText_;
    DialogButton* button_;
    std::function<void()> onTapButton_;
};

}  // namespace sproutfall::scene::dialog
