/*
 * Collects the painters' textures, structures and timelines, and throws on a repeated name within
 * a kind, so that a clash stops the work instead of one entry quietly replacing another.
 */
#include "SymbolSink.h"

#include <stdexcept>

namespace assetgen {

void SymbolSink::texture(const std::string& name, const Picture& picture, std::optional<TextureFrame> frame,
                         bool part) {
    // Compares with the textures stored so far, which stay in the order they arrived.
    for (const auto& t : textures)
        if (t.name == name) throw std::runtime_error("the texture " + name + " is drawn twice");
    textures.push_back({name, picture, frame, part});
}

void SymbolSink::structure(const std::string& key, const lattix::util::EnumValue& value) {
    if (!structures.emplace(key, value).second) throw std::runtime_error("the structure " + key + " is made twice");
}

void SymbolSink::timeline(const std::string& key, std::shared_ptr<sproutfall::clipweave::Timeline> t) {
    if (!timelines.emplace(key, std::move(t)).second)
        throw std::runtime_error("the timeline " + key + " is made twice");
}

}  // namespace assetgen
