/*
 * Hands the shared result overlay the tutorial's texture key and layout, with no figures to show;
 * only the layer and the callback come from the caller.
 */
#include "sproutfall/scene/battle/TutorialEndClipweaveView.h"

#include "sproutfall/scene/battle/_GameResultClipweaveView/Layouts.h"

namespace sproutfall::scene::battle {

TutorialEndClipweaveView::TutorialEndClipweaveView(platform::gpu::SpritePtr layer_, std::function<void()> callback_)
    : GameResultClipweaveView(std::move(layer_), KEY, _GameResultClipweaveView::TUTORIAL_END, {}, 0, 0,
                              std::move(callback_), {}) {}

}  // namespace sproutfall::scene::battle
