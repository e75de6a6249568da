#pragma once
// Draws every atlas key of the manifest at its first frame with its name, on one sheet, by
// composing the written data the way the game's builder lays it out.
#include <string>
#include <vector>

#include "Manifest.h"
#include "SymbolSink.h"

namespace assetgen {

class ContactSheet {
public:
    static void write(const Manifest& manifest, const std::vector<const SymbolSink*>& sets, const std::string& path);
};

}  // namespace assetgen
