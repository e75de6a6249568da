#pragma once
// An animation symbol on the display tree: one image that shows one texture per frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/FrameAnimation.h"
#include "sproutfall/clipweave/display/ILayoutAdjusted.h"

namespace sproutfall::clipweave::display {

class Animation : public platform::gpu::FrameAnimation, public ILayoutAdjusted {
public:
    // Shows the first texture; without any it throws "少なくとも一つのテクスチャが必要です。".
    static std::shared_ptr<Animation> create(const std::string& key, std::vector<std::shared_ptr<Layout>> layouts,
                                             std::vector<std::shared_ptr<platform::gpu::Texture>> textures);

    // Shows the texture of that frame (from 1); a frame it does not have fails, naming the key.
    void draw(int frame);
    void dispose() override;
    platform::gpu::DisplayObject& displayObject() override { return *this; }

    const std::string& key() const { return key_; }

private:
    Animation(std::string key, std::vector<std::shared_ptr<platform::gpu::Texture>> textures);
    std::string key_;
};

}  // namespace sproutfall::clipweave::display
