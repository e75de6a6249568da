/*
 * Builds a button around a ControlFace and recolours the face from mouse events. The face has to
 * be emplaced before setLabel, which dereferences it.
 */
#include "debugpanel/controls/PushButton.h"

#include "platform/classic/MouseEvent.h"

namespace debugpanel::controls {

using platform::classic::MouseEvent;

std::shared_ptr<PushButton> PushButton::create(const std::string& label) {
    std::shared_ptr<PushButton> button(new PushButton());
    button->face_.emplace(*button, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    button->setLabel(label);
    // The listeners capture a plain pointer, since a shared_ptr held by the button's own listeners
    // would keep it alive.
    auto* self = button.get();
    button->addEventListener(MouseEvent::MOUSE_DOWN,
                             [self](platform::runtime::Event&) { self->face_->setPressed(true); });
    for (const char* release : {MouseEvent::MOUSE_UP, MouseEvent::ROLL_OUT})
        button->addEventListener(release, [self](platform::runtime::Event&) { self->face_->setPressed(false); });
    return button;
}

}  // namespace debugpanel::controls
