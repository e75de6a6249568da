#pragma once
// Gives an editor-drawn button clip of the classic layer an enabled and a disabled look, and
// swallows its clicks while it is disabled. The clip has frame 1 for the normal look, frame 2
// for the pressed one and, in a clip of three frames, frame 3 for the disabled one; a clip of
// two frames shows frame 2 darkened when disabled.
#include "platform/classic/MovieClip.h"
#include "platform/runtime/EventDispatcher.h"

namespace sproutfall::ui {

class ButtonClipWrapper {
public:
    // The click listener runs at this priority, before the screens' own listeners of the clip.
    static constexpr int CLICK_PRIORITY = 1;

    explicit ButtonClipWrapper(platform::classic::MovieClipPtr clip, bool enabled = true);
    ~ButtonClipWrapper();
    ButtonClipWrapper(const ButtonClipWrapper&) = delete;
    ButtonClipWrapper& operator=(const ButtonClipWrapper&) = delete;

    // Shows the look of the flag and arms the listeners (once, however often it is called).
    void setEnabled(bool flag);
    bool enabled() const { return enabled_; }
    // Null once disposed.
    const platform::classic::MovieClipPtr& buttonClip() const { return buttonClip_; }
    // Removes the listeners and drops the clip; a second call does nothing.
    void dispose();

    // A click while disabled is stopped before any other listener hears it.
    void onClick(platform::runtime::Event& event);
    void onMouseDown(platform::runtime::Event& event);
    // A release anywhere on the stage.
    void onMouseUp(platform::runtime::Event& event);

private:
    using ListenerId = platform::runtime::EventDispatcher::ListenerId;
    platform::classic::MovieClipPtr buttonClip_;
    bool enabled_ = true;
    // The stage is held weakly: the wrapper must not keep the runtime's stage alive.
    std::weak_ptr<platform::gpu::DisplayObject> stage_;
    ListenerId click_ = 0, down_ = 0, up_ = 0;
};

}  // namespace sproutfall::ui
