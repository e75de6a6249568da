#pragma once
// The light that plays once where something was bought or claimed on a menu screen: the clip
// ButtonUpEffectAsset on the classic layer, hidden until it plays, stopping and hiding itself at
// its last frame; playing it again starts it over.
#include <memory>

#include "platform/classic/MovieClip.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/runtime/EventDispatcher.h"

namespace sproutfall::ui {

class ButtonUpEffect {
public:
    static constexpr const char* CLIP = "ButtonUpEffectAsset";

    // Made hidden on top of the layer.
    explicit ButtonUpEffect(platform::gpu::DisplayObjectContainer& layer);
    ~ButtonUpEffect() { dispose(); }
    ButtonUpEffect(const ButtonUpEffect&) = delete;
    ButtonUpEffect& operator=(const ButtonUpEffect&) = delete;

    // Moves it to the point of the layer, shows it and plays it from its first frame.
    void playAt(double x, double y);
    // Stops listening and takes the clip off its layer; a second call does nothing.
    void dispose();
    // Null once disposed.
    const platform::classic::MovieClipPtr& clip() const { return clip_; }

private:
    platform::classic::MovieClipPtr clip_;
    platform::runtime::EventDispatcher::ListenerId frameListener_ = 0;
};

}  // namespace sproutfall::ui
