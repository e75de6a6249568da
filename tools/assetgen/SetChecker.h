#pragma once
// Checks the data of both asset sets before they are written, as the game's builder and playhead
// rely on it: child paths that exist and never loop, depths among the parent's children, and
// textures that animations and images find by name.
#include <vector>

#include "SymbolSink.h"

namespace assetgen {

class SetChecker {
public:
    // Fails with the first fault found.
    static void check(const std::vector<const SymbolSink*>& sets);
};

}  // namespace assetgen
