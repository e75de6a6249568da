#pragma once
// Finds and reads the four embedded items of an asset set: the atlas picture, the atlas
// description and the structure and timeline maps. Every call reads its item afresh.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/gpu/AtlasXmlReader.h"
#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/Structure.h"
#include "sproutfall/clipweave/Timeline.h"

namespace sproutfall::clipweave {

class EmbedAsset {
public:
    // The package of the embedded items.
    static const std::vector<std::string> EMBED_ASSET_PACKAGE;

    // From a set's record (by identity) to its name, "Level0" or "Level1".
    static const std::map<const Assets::Set*, std::string>& resolver();

    // The package's parts joined by ".", then "." and the name.
    static std::string getClassPath(const std::string& name);
    // The bytes of the set's atlas picture (a PNG).
    static std::span<const unsigned char> getTextureClass(const Assets::Set& set);
    // The atlas description, read as text and parsed: the named rectangles of the atlas picture.
    static std::vector<platform::gpu::AtlasRegion> getXml(const Assets::Set& set);
    static StructureMap getStructure(const Assets::Set& set);
    static TimelineMap getTimeline(const Assets::Set& set);

    // The name under which a set's item of one kind ("Texture", "Xml", "Structure", "Timeline")
    // is embedded; a record that the resolver does not know fails.
    static std::string itemName(const Assets::Set& set, const std::string& kind);
    // The bytes of an item by its full name; a missing item fails.
    static std::span<const unsigned char> item(const std::string& fullName);

    // The maps as the reader reads them from a text; the same path as the embedded items take.
    static StructureMap readStructureMap(std::string_view text);
    static TimelineMap readTimelineMap(std::string_view text);
};

}  // namespace sproutfall::clipweave
