#include "sproutfall/scene/dialog/WaitDialog.h"

namespace sproutfall::scene::dialog {

std::shared_ptr<WaitDialog> WaitDialog::create(const std::string& title) {
    std::shared_ptr<WaitDialog> d(new WaitDialog(title));
    // The back key is taken and does nothing: the wait ends only when its request does.
    d->start([] {});
    return d;
}

WaitDialog::WaitDialog(const std::string& title) : DialogBase("WaitDialogAsset", "titleText") {
    setText(*titleText_, title);
}

}  // namespace sproutfall::scene::dialog
