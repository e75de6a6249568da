#pragma once
// The dialog that shows while a server request runs: a title and no buttons. It swallows the
// back key while it is open; its owner closes it.
#include <memory>
#include <string>

#include "sproutfall/scene/dialog/DialogBase.h"

namespace sproutfall::scene::dialog {

class WaitDialog : public DialogBase {
public:
    // Taking the back key from now on; nothing shows before openOnLayer.
    static std::shared_ptr<WaitDialog> create(const std::string& title);

    // Takes the dialog away; called again, it only gives the GPU layer its touches back.
    void close() {
        if (isClosed())
            releaseRendra();
        else
            closeDialog();
    }

    std::string toString() const override { return "[object WaitDialog]"; }

private:
    explicit WaitDialog(const std::string& title);
};

}  // namespace sproutfall::scene::dialog
