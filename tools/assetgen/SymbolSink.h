#pragma once
// What the painters hand over for one asset set: named textures (each with its registration
// point), structures and timelines, under the names the game loads.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Picture.h"
#include "lattix/util/EnumValue.h"
#include "sproutfall/clipweave/Structure.h"
#include "sproutfall/clipweave/Timeline.h"

namespace assetgen {

struct NamedTexture {
    std::string name;
    Picture picture;
    // Whether the registration point travels in the atlas description as the texture's frame
    // (images and animation frames); parts of containers are placed by their layouts instead.
    bool framed = true;
};

class SymbolSink {
public:
    void texture(const std::string& name, const Picture& picture, bool framed = true);
    void structure(const std::string& key, const lattix::util::EnumValue& value);
    void timeline(const std::string& key, std::shared_ptr<sproutfall::clipweave::Timeline> t);

    std::vector<NamedTexture> textures;
    sproutfall::clipweave::StructureMap structures;
    sproutfall::clipweave::TimelineMap timelines;
};

}  // namespace assetgen
