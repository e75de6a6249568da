#pragma once
// Writes the four items of an asset set: the atlas picture (PNG), its XML description of named
// rectangles, and the structure and timeline maps in the game's serialized text.
#include <string>

#include "SymbolSink.h"

namespace assetgen {

class AssetSetWriter {
public:
    // Into `folder`: e.png, a.xml, a.structure, a.timeline.
    static void write(const SymbolSink& set, const std::string& folder);
    static std::string xmlEscape(const std::string& s);
};

}  // namespace assetgen
