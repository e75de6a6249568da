/*
 * Gives a dialog's button clip its label, its pressed look and its click sound. The constructor
 * attaches four mouse listeners and keeps their ids, and dispose uses those ids to detach them.
 * What a click does is not decided here: DialogBase adds its own click listener to the same clip.
 */
#include "sproutfall/scene/dialog/DialogButton.h"

#include "platform/classic/MouseEvent.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::dialog {

using platform::classic::MouseEvent;
using platform::runtime::Event;

// Without a given sound, the button uses Button01.
DialogButton::DialogButton(platform::classic::MovieClipPtr clip, const std::string& label,
                           std::optional<lattix::util::EnumValue> se)
    : buttonClip_(std::move(clip)), se_(se ? *se : util::SeKind::of(util::SeKind::Button01)) {
    buttonClip_->gotoAndStop(1);
    auto& labelText = buttonClip_->child<platform::gpu::TextField>("buttonSprite.labelText");
    labelText.setText(label);
    util::TextUtil::changeFont(labelText, util::TextUtil::ROCKNROLL_FONT);
    auto on = [this](const char* type, void (DialogButton::*method)()) {
        // The listener holds a raw this, so each id is kept with its event type and must be
        // removed before the button dies.
        listeners_.emplace_back(type,
                                buttonClip_->addEventListener(type, [this, method](Event&) { (this->*method)(); }));
    };
    on(MouseEvent::MOUSE_DOWN, &DialogButton::onPressBehavior);
    on(MouseEvent::MOUSE_UP, &DialogButton::onReleaseBehavior);
    // A press dragged off the button gets no release on it, so leaving also restores frame 1.
    on(MouseEvent::ROLL_OUT, &DialogButton::onReleaseBehavior);
    on(MouseEvent::CLICK, &DialogButton::playSoundOnClick);
}

DialogButton::~DialogButton() { dispose(); }

void DialogButton::onPressBehavior() { buttonClip_->gotoAndStop(2); }

void DialogButton::onReleaseBehavior() { buttonClip_->gotoAndStop(1); }

void DialogButton::playSoundOnClick() {
    try {
        util::SoundManager sound;
        sound.seRequest(se_);
    } catch (const std::exception&) {
        // The click goes on without its sound.
    }
}

void DialogButton::dispose() {
    // DialogBase::closeDialog disposes the button and the destructor does so again; the null clip
    // makes the second call do nothing.
    if (!buttonClip_) return;
    for (const auto& [type, id] : listeners_) buttonClip_->removeEventListener(type, id);
    listeners_.clear();
    buttonClip_.reset();
}

}  // namespace sproutfall::scene::dialog
