#include "sproutfall/scene/dialog/DialogBase.h"

#include <algorithm>
#include <vector>

#include "platform/classic/MouseEvent.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::dialog {

namespace {

// The dialogs made and not yet closed. Never destroyed: a dialog still open when the program
// ends is simply left, with nothing torn down after the platform.
std::vector<std::shared_ptr<DialogBase>>& live() {
    static auto* dialogs = new std::vector<std::shared_ptr<DialogBase>>;
    return *dialogs;
}

}  // namespace

DialogBase::DialogBase(const std::string& clipClass, const std::string& titlePath)
    : dialog_(ui::EmbeddedClips::create(clipClass)) {
    titleText_ = &dialog_->child<platform::gpu::TextField>(titlePath);
    dialog_->setPosition(CLIP_X, CLIP_Y);
}

DialogBase::~DialogBase() = default;

DialogButton& DialogBase::addButton(const std::string& path, const std::string& label,
                                    std::optional<lattix::util::EnumValue> se, Tap tap) {
    auto& clip = dialog_->child<platform::classic::MovieClip>(path);
    auto button = std::make_unique<DialogButton>(
        std::static_pointer_cast<platform::classic::MovieClip>(clip.shared_from_this()), label, std::move(se));
    buttons_.push_back({std::move(button), std::move(tap)});
    return *buttons_.back().button;
}

void DialogBase::start(std::function<void()> backKeyAction) {
    auto self = shared_from_this();
    // The listeners hold the dialog weakly: the live list alone keeps it until it closes.
    const std::weak_ptr<DialogBase> weak = self;
    if (!backKeyAction)
        backKeyAction = [weak] {
            if (auto s = weak.lock()) s->closeDialog();
        };
    backAction_ = std::make_shared<device::BackKeyAction>(std::move(backKeyAction));
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].click = buttons_[i].button->buttonClip()->addEventListener(platform::classic::MouseEvent::CLICK,
                                                                               [weak, i](platform::runtime::Event&) {
                                                                                   if (auto s = weak.lock())
                                                                                       s->buttons_[i].tap(*s);
                                                                               });
    live().push_back(self);
}

void DialogBase::stopBackKeyActionUntilClose(std::shared_ptr<device::BackKeyAction> handler) {
    stoppedBackAcktion_ = std::move(handler);
    if (stoppedBackAcktion_) stoppedBackAcktion_->setActive(false);
}

void DialogBase::setDialogBackKeyFunction(std::function<void()> action) { backAction_->resetAction(std::move(action)); }

void DialogBase::openOnLayer(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer) {
    flashLayer_ = std::move(layer);
    flashLayer_->addChild(dialog_);
}

void DialogBase::disableRendraUntilClose(std::shared_ptr<platform::gpu::DisplayObject> layer) {
    rendraLayer_ = std::move(layer);
    if (rendraLayer_) rendraLayer_->setTouchable(false);
}

void DialogBase::closeDialog() {
    // Once only: a dialog closed by its owner's end and then by its own button (or the other way
    // round) must not hand the GPU layer back to whatever screen holds it by then.
    if (closed_) return;
    closed_ = true;
    // Held until the end: leaving the live list may be the last reference.
    auto self = shared_from_this();
    beforeClose();
    for (auto& b : buttons_) {
        if (const auto& clip = b.button->buttonClip())
            clip->removeEventListener(platform::classic::MouseEvent::CLICK, b.click);
        b.button->dispose();
    }
    if (dialog_->parent()) dialog_->removeFromParent();
    auto& dialogs = live();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), self), dialogs.end());
    // A screen stays locked while another of its dialogs is open: a dialog whose button opened
    // the next one (a request's wait dialog) closes after it.
    const bool layerHeld = std::any_of(dialogs.begin(), dialogs.end(), [this](const auto& d) {
        return rendraLayer_ && d->rendraLayer_ == rendraLayer_;
    });
    const bool actionHeld = std::any_of(dialogs.begin(), dialogs.end(), [this](const auto& d) {
        return stoppedBackAcktion_ && d->stoppedBackAcktion_ == stoppedBackAcktion_;
    });
    if (rendraLayer_ && !layerHeld) rendraLayer_->setTouchable(true);
    backAction_->dispose();
    if (stoppedBackAcktion_ && !actionHeld) stoppedBackAcktion_->setActive(true);
}

void DialogBase::placeSpriteBesideText(platform::gpu::TextField& message,
                                       std::shared_ptr<platform::gpu::DisplayObject> sprite,
                                       platform::geom::Point position, double textX, double textWidth) {
    for (platform::gpu::TextField* field : {titleText_, &message}) {
        field->setX(textX);
        field->setWidth(textWidth);
    }
    sprite->setPosition(position.x, position.y);
    dialog_->addChild(std::move(sprite));
}

void DialogBase::setText(platform::gpu::TextField& field, const std::string& text) {
    field.setText(text);
    util::TextUtil::changeFont(field, util::TextUtil::ROCKNROLL_FONT);
}

}  // namespace sproutfall::scene::dialog
