/*
 * Keeps one clip on the layer and replays it on demand instead of making a new one each time. The
 * frame listener stays registered between plays and ends each one by hiding the clip at its last
 * frame.
 */
#include "sproutfall/ui/ButtonUpEffect.h"

#include "platform/classic/ClassicStage.h"
#include "sproutfall/ui/EmbeddedClips.h"

namespace sproutfall::ui {

using platform::classic::ClassicStage;

ButtonUpEffect::ButtonUpEffect(platform::gpu::DisplayObjectContainer& layer) : clip_(EmbeddedClips::create(CLIP)) {
    clip_->stop();
    clip_->setVisible(false);
    // A light over a button must not take the next tap on it.
    clip_->setTouchable(false);
    layer.addChild(clip_);
    // The listener belongs to the clip, so it captures a plain pointer; an owning one would make
    // the clip keep itself alive.
    auto* clip = clip_.get();
    frameListener_ = clip_->addEventListener(ClassicStage::ENTER_FRAME, [clip](auto&) {
        if (clip->currentFrame() < clip->totalFrames()) return;
        clip->stop();
        clip->setVisible(false);
    });
}

void ButtonUpEffect::playAt(double x, double y) {
    clip_->setPosition(x, y);
    clip_->setVisible(true);
    clip_->gotoAndPlay(1);
}

void ButtonUpEffect::dispose() {
    if (!clip_) return;
    clip_->removeEventListener(ClassicStage::ENTER_FRAME, frameListener_);
    clip_->removeFromParent();
    clip_.reset();
}

}  // namespace sproutfall::ui
