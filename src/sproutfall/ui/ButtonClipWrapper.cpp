/*
 * Drives a button clip's frames from mouse events and a single enabled flag. The clip itself
 * reports clicks and presses, while releases come from the stage, because the mouse may have left
 * the button by then. The setter picks the resting frame and registers the listeners, and the
 * handlers consult the flag each time they run.
 */
#include "sproutfall/ui/ButtonClipWrapper.h"

#include "platform/classic/MouseEvent.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::ui {

using platform::classic::MouseEvent;
using platform::runtime::Event;

ButtonClipWrapper::ButtonClipWrapper(platform::classic::MovieClipPtr clip, bool enabled)
    : buttonClip_(std::move(clip)), stage_(util::PlatformContext::runtime().classicStage().shared_from_this()) {
    setEnabled(enabled);
}

// The listeners capture this, so they have to be gone before the wrapper is.
ButtonClipWrapper::~ButtonClipWrapper() { dispose(); }

void ButtonClipWrapper::setEnabled(bool flag) {
    enabled_ = flag;
    // The clip is dereferenced unchecked, so this must not be called after dispose.
    auto& clip = *buttonClip_;
    if (flag) {
        clip.gotoAndStop(1);
        clip.setColorMultiplier(1, 1, 1);
    } else if (clip.totalFrames() == 2) {
        clip.gotoAndStop(2);
        clip.setColorMultiplier(0.5, 0.5, 0.5);
    } else if (clip.totalFrames() == 3) {
        // A clip with any other number of frames keeps its present look when disabled.
        clip.gotoAndStop(3);
    }
    // An id of 0 means not registered, which keeps repeated calls from adding second listeners.
    if (!click_)
        click_ = clip.addEventListener(
            MouseEvent::CLICK, [this](Event& e) { onClick(e); }, CLICK_PRIORITY);
    if (!down_) down_ = clip.addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) { onMouseDown(e); });
    if (auto stage = stage_.lock(); stage && !up_)
        up_ = stage->addEventListener(MouseEvent::MOUSE_UP, [this](Event& e) { onMouseUp(e); });
}

void ButtonClipWrapper::dispose() {
    if (!buttonClip_) return;
    buttonClip_->removeEventListener(MouseEvent::CLICK, click_);
    buttonClip_->removeEventListener(MouseEvent::MOUSE_DOWN, down_);
    if (auto stage = stage_.lock()) stage->removeEventListener(MouseEvent::MOUSE_UP, up_);
    click_ = down_ = up_ = 0;
    buttonClip_.reset();
}

void ButtonClipWrapper::onClick(Event& event) {
    if (!enabled_) event.stopImmediatePropagation();
}

void ButtonClipWrapper::onMouseDown(Event&) {
    if (enabled_) buttonClip_->gotoAndStop(2);
}

void ButtonClipWrapper::onMouseUp(Event&) {
    if (enabled_) buttonClip_->gotoAndStop(1);
}

}  // namespace sproutfall::ui
