#pragma once
// Reads the XML description of a texture atlas: the named rectangles of its picture.
//
//   <TextureAtlas imagePath="level0.png">
//     <SubTexture name="Folder\texture\Name0001" x="0" y="0" width="64" height="32"
//                 frameX="-2" frameY="-4" frameWidth="68" frameHeight="40"/>
//   </TextureAtlas>
//
// Root element TextureAtlas (imagePath is informative and not read). Each SubTexture has:
//   name    text, unique in the atlas (entities &amp; &lt; &gt; &quot; &apos; &#N; &#xN; decoded)
//   x, y, width, height   the region in the picture's pixels (numbers, width and height > 0)
//   frameX, frameY, frameWidth, frameHeight   optional, all four or none: the untrimmed picture
//           the region was cut from; frameX and frameY are 0 or negative (the region starts
//           -frameX, -frameY inside the frame)
//   rotated  optional; only "false" is accepted
// Other elements and attributes are ignored; the XML prolog and comments are allowed.
#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"

namespace platform::gpu {

struct AtlasRegion {
    std::string name;
    geom::Rectangle region;
    std::optional<geom::Rectangle> frame;
};

class AtlasXmlReader {
public:
    // Throws std::runtime_error with the source name and line of the first fault.
    static std::vector<AtlasRegion> parse(const std::string& xml, const std::string& sourceName);
};

}  // namespace platform::gpu
