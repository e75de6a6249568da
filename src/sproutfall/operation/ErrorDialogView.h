#pragma once
// Shows the error dialog on its own classic layer, above the view's layers.
#include <functional>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::dialog {
class OneButtonDialog;
}

namespace sproutfall::operation {

class ErrorDialogView : public lattix::core::GearHolderImpl {
public:
    static constexpr const char* TITLE = "エラー #";
    static constexpr const char* MESSAGE = "予期せぬエラーが発生しました。";

    explicit ErrorDialogView(platform::gpu::SpritePtr layer) : flashLayer(std::move(layer)) {}

    // A one-button dialog: "OK" runs the callback and closes it; the back key only closes it.
    void displayErrorDialog(std::function<void()> callback, const std::string& errorNumberText);
    std::string toString() const override { return "[object ErrorDialogView]"; }

    platform::gpu::SpritePtr flashLayer;
    // The dialog shown last, open or closed.
    std::shared_ptr<scene::dialog::OneButtonDialog> dialog;
};

}  // namespace sproutfall::operation
