#pragma once
// Packs the textures of an asset set into one atlas picture, on shelves sorted by height, with a
// gap between regions so that smoothing never bleeds a neighbour in.
#include <string>
#include <vector>

#include "Picture.h"
#include "SymbolSink.h"

namespace assetgen {

struct AtlasRegion {
    const NamedTexture* texture;
    int x = 0, y = 0;
};

class AtlasPacker {
public:
    static constexpr int kGap = 2;
    static constexpr int kMaxSize = 4096;

    // Fails when the textures do not fit into kMaxSize × kMaxSize.
    static std::vector<AtlasRegion> pack(const std::vector<NamedTexture>& textures, int& width, int& height);
    static Picture compose(const std::vector<AtlasRegion>& regions, int width, int height);
};

}  // namespace assetgen
