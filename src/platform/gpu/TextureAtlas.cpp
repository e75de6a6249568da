/*
 * Cuts one picture into named textures that share its source, so no pixels are copied. The
 * factories feed each other: fromPng() decodes and uploads the picture, fromXml() parses the
 * description, and the constructor checks and stores the regions.
 */
#include "platform/gpu/TextureAtlas.h"

#include <stdexcept>

namespace platform::gpu {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::vector<AtlasRegion>& regions,
                           const std::string& sourceName)
    : texture_(std::move(texture)) {
    if (!texture_) throw std::invalid_argument(sourceName + ": an atlas needs a texture");
    const geom::Rectangle& whole = texture_->region();
    for (const AtlasRegion& r : regions) {
        // Regions are relative to the atlas texture; one that ends exactly on the right or bottom
        // edge is accepted.
        if (r.region.x < 0 || r.region.y < 0 || r.region.right() > whole.width || r.region.bottom() > whole.height)
            throw std::runtime_error(sourceName + ": the region of \"" + r.name + "\" lies outside the " +
                                     std::to_string(int(whole.width)) + "x" + std::to_string(int(whole.height)) +
                                     " picture");
        // The atlas texture may itself be a region of its source, so its origin is added: a region
        // at 20 in a texture at 100 starts at 120.
        geom::Rectangle inSource{whole.x + r.region.x, whole.y + r.region.y, r.region.width, r.region.height};
        // When a name occurs twice, the later region replaces the earlier one.
        textures_[r.name] = std::make_shared<Texture>(texture_->source(), inSource, r.frame);
    }
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                    const std::string& sourceName) {
    return std::make_shared<TextureAtlas>(std::move(texture), AtlasXmlReader::parse(xml, sourceName), sourceName);
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromPng(RenderDevice& device, std::span<const uint8_t> png,
                                                    const std::string& xml, const std::string& sourceName) {
    auto picture = image::BitmapData::fromPng(png, sourceName);
    return fromXml(Texture::fromBitmap(device, std::move(picture)), xml, sourceName);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    // The map is sorted, so names with the prefix stand together. For "walk" the loop starts at
    // "walk1" and stops at "wall". An empty prefix matches every name.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

}  // namespace platform::gpu
