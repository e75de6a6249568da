#pragma once
// What the painters hand over for one asset set: named textures (each with its registration
// point), structures and timelines, under the names the game loads.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"
#include "lattix/util/EnumValue.h"
#include "sproutfall/clipweave/Structure.h"
#include "sproutfall/clipweave/Timeline.h"

namespace assetgen {

// Where a trimmed region lies in the untrimmed picture it was cut from (frameX and frameY are 0
// or negative: the region starts -frameX, -frameY inside the frame).
struct TextureFrame {
    int x = 0, y = 0, width = 0, height = 0;
};

struct NamedTexture {
    std::string name;
    Picture picture;  // with its registration point, for the contact sheet
    std::optional<TextureFrame> frame;
    // A part of a container, placed by its layouts; every other texture stands with its frame's
    // top-left corner at the display's origin.
    bool part = false;
};

class SymbolSink {
public:
    // Stored as given: the painters trim parts and animation frames themselves.
    void texture(const std::string& name, const Picture& picture, std::optional<TextureFrame> frame = std::nullopt,
                 bool part = false);
    void structure(const std::string& key, const lattix::util::EnumValue& value);
    void timeline(const std::string& key, std::shared_ptr<sproutfall::clipweave::Timeline> t);

    std::vector<NamedTexture> textures;
    sproutfall::clipweave::StructureMap structures;
    sproutfall::clipweave::TimelineMap timelines;
};

}  // namespace assetgen
