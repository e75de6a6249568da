#pragma once
// The named textures of one picture, cut out as its atlas description says.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gpu/AtlasXmlReader.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

class TextureAtlas {
public:
    // Throws std::runtime_error when a region lies outside the picture.
    TextureAtlas(std::shared_ptr<Texture> texture, const std::vector<AtlasRegion>& regions,
                 const std::string& sourceName = "atlas");
    // The picture's texture and its XML description in one step.
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                 const std::string& sourceName);
    // An atlas from the bytes of its PNG picture and the text of its description.
    static std::shared_ptr<TextureAtlas> fromPng(RenderDevice& device, std::span<const uint8_t> png,
                                                 const std::string& xml, const std::string& sourceName);

    // Null when the atlas has no texture of that name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // The names in ascending order (by code point).
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace platform::gpu
