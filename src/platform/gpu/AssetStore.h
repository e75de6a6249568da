#pragma once
// The store of the GPU layer's pictures: atlases and single textures by name. A texture is found
// by its exact name, or all textures whose names begin with a prefix, in ascending name order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/TextureAtlas.h"

namespace platform::gpu {

class AssetStore {
public:
    // Throws std::invalid_argument when the name is taken.
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void removeTextureAtlas(const std::string& name);
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    // Throws std::invalid_argument when the name is taken.
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void removeTexture(const std::string& name);

    // Single textures first, then the atlases in the order they were added; null when none.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every texture whose name begins with the prefix, by ascending name (by code point).
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix) const;
    std::vector<std::string> getTextureNames(const std::string& prefix) const;
    // Forgets every atlas and texture.
    void dispose();

private:
    std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>> atlases_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace platform::gpu
