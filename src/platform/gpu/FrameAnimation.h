#pragma once
// An image that shows one of several textures by frame number, counting from 1; an asset store
// gives the textures of one animation by their common name prefix.
#include <memory>
#include <vector>

#include "platform/gpu/Image.h"

namespace platform::gpu {

class FrameAnimation : public Image {
public:
    // Throws std::invalid_argument when there is no texture.
    static std::shared_ptr<FrameAnimation> create(std::vector<std::shared_ptr<Texture>> frames);

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    // Throws std::out_of_range outside 1..numFrames.
    void showFrame(int frame);
    const std::vector<std::shared_ptr<Texture>>& frames() const { return frames_; }

protected:
    explicit FrameAnimation(std::vector<std::shared_ptr<Texture>> frames);

private:
    std::vector<std::shared_ptr<Texture>> frames_;
    int current_ = 1;
};

}  // namespace platform::gpu
