/*
 * Keeps atlases in a list, in the order they were added, and single textures in a sorted map.
 * Lookups by prefix first collect names from both, then fetch each through getTexture, so the rule
 * that single textures come first holds there too.
 */
#include "platform/gpu/AssetStore.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace platform::gpu {

void AssetStore::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    if (!atlas) throw std::invalid_argument("no atlas given for \"" + name + "\"");
    // Checked before the list is touched, so a refused atlas leaves the store unchanged.
    if (getTextureAtlas(name)) throw std::invalid_argument("an atlas named \"" + name + "\" is already stored");
    atlases_.emplace_back(name, std::move(atlas));
}

void AssetStore::removeTextureAtlas(const std::string& name) {
    std::erase_if(atlases_, [&](const auto& a) { return a.first == name; });
}

std::shared_ptr<TextureAtlas> AssetStore::getTextureAtlas(const std::string& name) const {
    for (const auto& [n, a] : atlases_)
        if (n == name) return a;
    return nullptr;
}

void AssetStore::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (!texture) throw std::invalid_argument("no texture given for \"" + name + "\"");
    if (!textures_.emplace(name, std::move(texture)).second)
        throw std::invalid_argument("a texture named \"" + name + "\" is already stored");
}

void AssetStore::removeTexture(const std::string& name) { textures_.erase(name); }

std::shared_ptr<Texture> AssetStore::getTexture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (const auto& [n, a] : atlases_)
        if (auto t = a->getTexture(name)) return t;
    return nullptr;
}

std::vector<std::string> AssetStore::getTextureNames(const std::string& prefix) const {
    std::set<std::string> names;
    // The map is sorted, so names with the prefix stand together from lower_bound on, and the
    // first one without it ends the run.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        names.insert(it->first);
    }
    // The set puts the names of all sources in one order and drops repeats: a name held by two
    // atlases gives one entry.
    for (const auto& [n, a] : atlases_)
        for (auto& name : a->getNames(prefix)) names.insert(std::move(name));
    return {names.begin(), names.end()};
}

std::vector<std::shared_ptr<Texture>> AssetStore::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const auto& name : getTextureNames(prefix)) out.push_back(getTexture(name));
    return out;
}

// Only the store's own references go; a texture that is still held elsewhere lives on.
void AssetStore::dispose() {
    atlases_.clear();
    textures_.clear();
}

}  // namespace platform::gpu
