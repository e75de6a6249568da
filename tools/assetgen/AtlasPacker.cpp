/*
 * Lays pictures out from left to right on horizontal shelves, tries four atlas widths and then
 * draws the pictures at the positions found. The regions only point at the caller's textures, so
 * that vector must stay alive and unmoved until compose has run.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

// Writes positions as it goes, even on a run that ends in false, so they count only after true.
// With width 512 and two pictures of 300 by 100, the first lands at (2, 2); the second would need
// 304 + 300 + 2 = 606, so it opens a new shelf at y = 2 + 100 + 2 = 104.
bool shelves(std::vector<AtlasRegion>& regions, int width, int& height) {
    int x = AtlasPacker::kGap, y = AtlasPacker::kGap, shelf = 0;
    for (auto& r : regions) {
        int w = r.texture->picture.width(), h = r.texture->picture.height();
        if (w + 2 * AtlasPacker::kGap > width) return false;
        if (x + w + AtlasPacker::kGap > width) {
            y += shelf + AtlasPacker::kGap;
            x = AtlasPacker::kGap;
            shelf = 0;
        }
        r.x = x;
        r.y = y;
        x += w + AtlasPacker::kGap;
        shelf = std::max(shelf, h);
    }
    height = y + shelf + AtlasPacker::kGap;
    return height <= AtlasPacker::kMaxSize;
}

}  // namespace

std::vector<AtlasRegion> AtlasPacker::pack(const std::vector<NamedTexture>& textures, int& width, int& height) {
    std::vector<AtlasRegion> regions;
    regions.reserve(textures.size());
    for (const auto& t : textures) regions.push_back({&t, 0, 0});
    // Tall pictures first; names break ties so that the layout never depends on the input order.
    std::stable_sort(regions.begin(), regions.end(), [](const AtlasRegion& a, const AtlasRegion& b) {
        int ha = a.texture->picture.height(), hb = b.texture->picture.height();
        if (ha != hb) return ha > hb;
        return a.texture->name < b.texture->name;
    });
    // The width whose atlas has the smallest longer side.
    int best = 0, bestHeight = 0;
    for (int w : {512, 1024, 2048, 4096}) {
        int h = 0;
        if (!shelves(regions, w, h)) continue;
        // The strict comparison lets the narrower width win a tie: 512 by 1024 is kept over 1024
        // by 600.
        if (!best || std::max(w, h) < std::max(best, bestHeight)) best = w, bestHeight = h;
    }
    if (!best) throw std::runtime_error("the textures of an asset set do not fit into one atlas of 4096 x 4096");
    // The trials overwrote each other's positions, so the chosen width is laid out once more.
    shelves(regions, best, height);
    width = best;
    return regions;
}

Picture AtlasPacker::compose(const std::vector<AtlasRegion>& regions, int width, int height) {
    Picture atlas(width, height);
    cairo_t* cr = cairo_create(atlas.surface());
    // SOURCE copies colour and alpha as they are instead of blending them with the atlas.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const auto& r : regions) {
        cairo_set_source_surface(cr, r.texture->picture.surface(), r.x, r.y);
        cairo_rectangle(cr, r.x, r.y, r.texture->picture.width(), r.texture->picture.height());
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return atlas;
}

}  // namespace assetgen
