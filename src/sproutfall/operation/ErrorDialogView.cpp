/*
 * Builds the error dialog anew at each call, with the number in both title and message: "7" ends
 * the title in "#7" and adds a line " #7".
 */
#include "sproutfall/operation/ErrorDialogView.h"

#include "sproutfall/scene/dialog/OneButtonDialog.h"

namespace sproutfall::operation {

void ErrorDialogView::displayErrorDialog(std::function<void()> callback, const std::string& errorNumberText) {
    dialog = scene::dialog::OneButtonDialog::create(
        std::string(TITLE) + errorNumberText, std::string(MESSAGE) + "\n #" + errorNumberText, std::move(callback),
        "OK", scene::dialog::OneButtonDialogType::Normal);
    dialog->openOnLayer(flashLayer);
}

}  // namespace sproutfall::operation
