/*
 * Shows an animation symbol by picking one of its textures per frame. The factory refuses an empty
 * texture list before it builds anything, draw() checks the range before it switches the picture,
 * and dispose() drops the layouts before the base class cleans up.
 */
#include "sproutfall/clipweave/display/Animation.h"

#include <stdexcept>

namespace sproutfall::clipweave::display {

Animation::Animation(std::string key, std::vector<std::shared_ptr<platform::gpu::Texture>> textures)
    : FrameAnimation(std::move(textures)), key_(std::move(key)) {}

std::shared_ptr<Animation> Animation::create(const std::string& key, std::vector<std::shared_ptr<Layout>> layouts,
                                             std::vector<std::shared_ptr<platform::gpu::Texture>> textures) {
    if (textures.empty()) throw std::runtime_error("少なくとも一つのテクスチャが必要です。");
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<Animation> a(new Animation(key, std::move(textures)));
    a->layouts = std::move(layouts);
    return a;
}

void Animation::draw(int frame) {
    if (frame < 1 || frame > numFrames())
        throw std::runtime_error("the animation " + key_ + " has frames 1 to " + std::to_string(numFrames()) +
                                 ", not frame " + std::to_string(frame));
    showFrame(frame);
}

void Animation::dispose() {
    // A repeated call ends here, so the base class is disposed through this path only once.
    if (isDisposed()) return;
    // The frame textures are views into an atlas of the asset store, which stays as it is.
    matrix = {};
    layouts.clear();
    FrameAnimation::dispose();
}

}  // namespace sproutfall::clipweave::display
