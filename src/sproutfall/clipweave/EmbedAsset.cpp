/*
 * Turns an asset set into the data embedded for it. The set's address gives a level name, a kind
 * such as Texture or Xml is appended, and the package prefix completes the key under which the
 * bytes are found. Textures are handed out as raw bytes, while atlas regions, structures and
 * timelines are parsed anew on each call.
 */
#include "sproutfall/clipweave/EmbedAsset.h"

#include <stdexcept>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/clipweave/StoredTypes.h"

namespace sproutfall::clipweave {

using lattix::util::EnumValue;
using lattix::util::serial::FieldHint;
using lattix::util::serial::SerialText;

const std::vector<std::string> EmbedAsset::EMBED_ASSET_PACKAGE{"clipweave", "macro", "embedAsset"};

const std::map<const Assets::Set*, std::string>& EmbedAsset::resolver() {
    // Keyed by address, so a copy of a set is not recognised even if its contents are equal.
    static const std::map<const Assets::Set*, std::string> r{{&Assets::Level0, "Level0"}, {&Assets::Level1, "Level1"}};
    return r;
}

// For "Level0Texture" the result is "clipweave.macro.embedAsset.Level0Texture".
std::string EmbedAsset::getClassPath(const std::string& name) {
    std::string path;
    for (const std::string& part : EMBED_ASSET_PACKAGE) path += part + ".";
    return path + name;
}

std::string EmbedAsset::itemName(const Assets::Set& set, const std::string& kind) {
    auto it = resolver().find(&set);
    if (it == resolver().end())
        throw std::runtime_error("an asset set that is not one of Assets.Level0 and Assets.Level1");
    return it->second + kind;
}

std::span<const unsigned char> EmbedAsset::item(const std::string& fullName) {
    auto bytes = EmbeddedItems::find(fullName);
    if (!bytes) throw std::runtime_error("the embedded item " + fullName + " is missing");
    return *bytes;
}

std::span<const unsigned char> EmbedAsset::getTextureClass(const Assets::Set& set) {
    return item(getClassPath(itemName(set, "Texture")));
}

namespace {

// A view without a copy or a terminating zero; it is valid only as long as the bytes are.
std::string_view asText(std::span<const unsigned char> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::vector<platform::gpu::AtlasRegion> EmbedAsset::getXml(const Assets::Set& set) {
    const std::string name = getClassPath(itemName(set, "Xml"));
    return platform::gpu::AtlasXmlReader::parse(std::string(asText(item(name))), name);
}

StructureMap EmbedAsset::readStructureMap(std::string_view text) {
    return SerialText::readAs<StructureMap>(text, StoredTypes::registry(), FieldHint{&Structure::type()});
}

TimelineMap EmbedAsset::readTimelineMap(std::string_view text) {
    TimelineMap map = SerialText::readAs<TimelineMap>(text, StoredTypes::registry());
    // A null entry is refused at load time with its key, so users of the map can dereference each
    // timeline.
    for (const auto& [key, timeline] : map)
        if (!timeline) throw std::runtime_error("the timeline map holds no timeline for " + key);
    return map;
}

StructureMap EmbedAsset::getStructure(const Assets::Set& set) {
    const std::string name = getClassPath(itemName(set, "Structure"));
    try {
        return readStructureMap(asText(item(name)));
    } catch (const lattix::util::serial::SerialError& e) {
        // Adds the item's name to a parse error. A missing item throws another exception type,
        // which passes through and already names the item.
        throw std::runtime_error(name + " cannot be read: " + e.what());
    }
}

TimelineMap EmbedAsset::getTimeline(const Assets::Set& set) {
    const std::string name = getClassPath(itemName(set, "Timeline"));
    try {
        return readTimelineMap(asText(item(name)));
    } catch (const lattix::util::serial::SerialError& e) {
        // The null timeline error from readTimelineMap is not a SerialError, so it leaves here
        // unchanged, naming the timeline's key but not the item.
        throw std::runtime_error(name + " cannot be read: " + e.what());
    }
}

}  // namespace sproutfall::clipweave
