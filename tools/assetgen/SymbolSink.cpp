#include "SymbolSink.h"

#include <stdexcept>

namespace assetgen {

void SymbolSink::texture(const std::string& name, const Picture& picture, bool framed) {
    for (const auto& t : textures)
        if (t.name == name) throw std::runtime_error("the texture " + name + " is drawn twice");
    // Pictures placed by their top-left corner keep their exact size (digits are spaced by it);
    // the others lose their transparent margins and keep their registration point.
    bool topLeft = framed && picture.originX() == 0 && picture.originY() == 0;
    textures.push_back({name, topLeft ? picture : picture.trimmed(), framed});
}

void SymbolSink::structure(const std::string& key, const lattix::util::EnumValue& value) {
    if (!structures.emplace(key, value).second) throw std::runtime_error("the structure " + key + " is made twice");
}

void SymbolSink::timeline(const std::string& key, std::shared_ptr<sproutfall::clipweave::Timeline> t) {
    if (!timelines.emplace(key, std::move(t)).second) throw std::runtime_error("the timeline " + key + " is made twice");
}

}  // namespace assetgen
