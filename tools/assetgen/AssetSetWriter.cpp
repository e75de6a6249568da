/*
 * Turns the contents of one symbol sink into the four files of a set. The packer gives a region
 * for each texture, the PNG is composed from those regions, and the same regions supply the
 * rectangles of the XML, so picture and description agree. The structure and timeline maps pass
 * through the text serializer. The folder has to exist before the call, because a file stream does
 * not create directories.
 */
#include "AssetSetWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "AtlasPacker.h"
#include "lattix/util/serial/SerialText.h"

namespace assetgen {

using lattix::util::serial::FieldHint;
using lattix::util::serial::SerialText;

// Works in one pass over the input, so the ampersand of an entity already written is not escaped
// again: a&b becomes a&amp;b. Bytes of multibyte characters pass through unchanged.
std::string AssetSetWriter::xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void AssetSetWriter::write(const SymbolSink& set, const std::string& folder) {
    int w = 0, h = 0;
    std::vector<AtlasRegion> regions = AtlasPacker::pack(set.textures, w, h);
    AtlasPacker::compose(regions, w, h).writePng(folder + "/e.png");

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"e.png\">\n";
    // Sorts pointers, so the regions keep their packing order while the XML is listed by texture
    // name. The pointers stay valid because the vector is not resized after this.
    std::vector<const AtlasRegion*> byName;
    for (const auto& r : regions) byName.push_back(&r);
    std::sort(byName.begin(), byName.end(), [](auto* a, auto* b) { return a->texture->name < b->texture->name; });
    for (const AtlasRegion* r : byName) {
        const Picture& p = r->texture->picture;
        xml << "  <SubTexture name=\"" << xmlEscape(r->texture->name) << "\" x=\"" << r->x << "\" y=\"" << r->y
            << "\" width=\"" << p.width() << "\" height=\"" << p.height() << "\"";
        // The frame attributes appear only for a texture that has a frame.
        if (const auto& f = r->texture->frame)
            xml << " frameX=\"" << f->x << "\" frameY=\"" << f->y << "\" frameWidth=\"" << f->width
                << "\" frameHeight=\"" << f->height << "\"";
        xml << "/>\n";
    }
    xml << "</TextureAtlas>\n";
    writeFile(folder + "/a.xml", xml.str());

    writeFile(folder + "/a.structure",
              SerialText::writeAs(set.structures, FieldHint{&sproutfall::clipweave::Structure::type()}));
    writeFile(folder + "/a.timeline", SerialText::writeAs(set.timelines));
}

}  // namespace assetgen
