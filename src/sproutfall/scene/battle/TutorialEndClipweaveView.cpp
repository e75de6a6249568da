#include "sproutfall/scene/battle/TutorialEndClipweaveView.h"

namespace sproutfall::scene::battle {

TutorialEndClipweaveView::TutorialEndClipweaveView(platform::gpu::SpritePtr layer_, std::function<void()> callback_)
    : GameResultClipweaveView(std::move(layer_), KEY, 36, {}, std::nullopt, 608, 0, 185, 26, std::move(callback_), {}) {
}

}  // namespace sproutfall::scene::battle
