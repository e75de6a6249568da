#pragma once
// What every dialog of the kit shares: its clip on a classic layer at (-60, 0), its title, its
// own back-key handler (live from the moment it is made), the GPU layer it keeps from touches
// and the screen's back-key handler it puts to sleep until it closes. A dialog keeps itself
// alive from the moment it is made until it closes, whoever else holds it.
#include <functional>
#include <memory>
#include <string>

#include <optional>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/geom/Point.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/dialog/DialogButton.h"

namespace sproutfall::scene::dialog {

class DialogBase : public lattix::util::Object, public std::enable_shared_from_this<DialogBase> {
public:
    static constexpr double CLIP_X = -60;
    static constexpr double CLIP_Y = 0;

    ~DialogBase() override;
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // Makes the screen's handler inactive until the dialog closes.
    void stopBackKeyActionUntilClose(std::shared_ptr<device::BackKeyAction> handler);
    // Replaces the action of the dialog's own back-key handler.
    void setDialogBackKeyFunction(std::function<void()> action);
    // Shows the dialog on top of the classic layer.
    void openOnLayer(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer);
    // Makes the GPU layer ignore touches until the dialog closes.
    void disableRendraUntilClose(std::shared_ptr<platform::gpu::DisplayObject> layer);

    const platform::classic::MovieClipPtr& dialog() const { return dialog_; }
    platform::gpu::TextField& titleText() const { return *titleText_; }
    const std::shared_ptr<device::BackKeyAction>& backAction() const { return backAction_; }
    bool isClosed() const { return closed_; }

protected:
    using Tap = std::function<void(DialogBase&)>;

    // Makes the clip of the class and places it; the title field is at titlePath in it.
    DialogBase(const std::string& clipClass, const std::string& titlePath);
    // Makes the button at the path of the clip; a click on it runs `tap`, after the button's
    // own click sound.
    DialogButton& addButton(const std::string& path, const std::string& label,
                            std::optional<lattix::util::EnumValue> se, Tap tap);
    // Registers the dialog as live, arms its buttons and makes its back-key handler with the
    // given action (none: closing). Called once the dialog is held by a shared pointer.
    void start(std::function<void()> backKeyAction = {});
    // Closing: the button listeners go and the buttons are disposed, then the clip leaves its
    // layer, the GPU layer takes touches again, the dialog's handler goes and the screen's
    // wakes. A second call does nothing.
    void closeDialog();
    // Gives the GPU layer that the dialog kept from touches its touches back.
    void releaseRendra() {
        if (rendraLayer_) rendraLayer_->setTouchable(true);
    }
    // What a dialog takes off before the buttons go (the input dialog's focus).
    virtual void beforeClose() {}
    // Sets a text of the clip and gives it the dialog font.
    static void setText(platform::gpu::TextField& field, const std::string& text);
    // Moves the title and the message to x = textX, narrows both to textWidth and adds the sprite
    // to the clip at the position.
    void placeSpriteBesideText(platform::gpu::TextField& message, std::shared_ptr<platform::gpu::DisplayObject> sprite,
                               platform::geom::Point position, double textX, double textWidth);

    platform::classic::MovieClipPtr dialog_;
    platform::gpu::TextField* titleText_ = nullptr;
    std::shared_ptr<device::BackKeyAction> backAction_;
    std::shared_ptr<platform::gpu::DisplayObjectContainer> flashLayer_;
    std::shared_ptr<platform::gpu::DisplayObject> rendraLayer_;
    std::shared_ptr<device::BackKeyAction> stoppedBackAcktion_;

private:
    struct Button {
        std::unique_ptr<DialogButton> button;
        Tap tap;
        platform::runtime::EventDispatcher::ListenerId click = 0;
    };
    std::vector<Button> buttons_;
    bool closed_ = false;
};

}  // namespace sproutfall::scene::dialog
