#pragma once
// A button of a dialog: an editor clip that shows frame 1 up and frame 2 while pressed, with its
// label in the part buttonSprite.labelText, and a click sound of its own.
#include <optional>
#include <string>

#include "lattix/util/EnumValue.h"
#include "platform/classic/MovieClip.h"
#include "platform/runtime/EventDispatcher.h"

namespace sproutfall::scene::dialog {

class DialogButton {
public:
    // The sound is Button01 when none is given.
    DialogButton(platform::classic::MovieClipPtr clip, const std::string& label,
                 std::optional<lattix::util::EnumValue> se = std::nullopt);
    ~DialogButton();
    DialogButton(const DialogButton&) = delete;
    DialogButton& operator=(const DialogButton&) = delete;

    // Null once disposed.
    const platform::classic::MovieClipPtr& buttonClip() const { return buttonClip_; }
    const lattix::util::EnumValue& se() const { return se_; }

    void onPressBehavior();
    void onReleaseBehavior();
    // Asks a sound manager of its own for the sound, so that the request is not merged with the
    // others of the frame; a failing request is ignored.
    void playSoundOnClick();
    // Removes its listeners and drops the clip; a second call does nothing.
    void dispose();

private:
    platform::classic::MovieClipPtr buttonClip_;
    lattix::util::EnumValue se_;
    std::vector<std::pair<const char*, platform::runtime::EventDispatcher::ListenerId>> listeners_;
};

}  // namespace sproutfall::scene::dialog
