/*
 * Keeps a list of textures and shows one at a time by handing it to the Image base through
 * setTexture. The first texture is shown from construction on, which matches current_ starting at
 * 1.
 */
#include "platform/gpu/FrameAnimation.h"

#include <stdexcept>
#include <string>

namespace platform::gpu {

namespace {

std::shared_ptr<Texture> firstOf(const std::vector<std::shared_ptr<Texture>>& frames) {
    if (frames.empty()) throw std::invalid_argument("a frame animation needs at least one texture");
    return frames.front();
}

}  // namespace

// The base is built before frames_, so firstOf checks and reads the vector before it is moved
// from.
FrameAnimation::FrameAnimation(std::vector<std::shared_ptr<Texture>> frames)
    : Image(firstOf(frames)), frames_(std::move(frames)) {}

std::shared_ptr<FrameAnimation> FrameAnimation::create(std::vector<std::shared_ptr<Texture>> frames) {
    return std::shared_ptr<FrameAnimation>(new FrameAnimation(std::move(frames)));
}

void FrameAnimation::showFrame(int frame) {
    if (frame < 1 || frame > numFrames())
        throw std::out_of_range("frame " + std::to_string(frame) + " outside 1.." + std::to_string(numFrames()));
    current_ = frame;
    setTexture(frames_[size_t(frame - 1)]);
}

}  // namespace platform::gpu
