/*
 * Wraps a Cairo surface that drawing code reaches through context and that trimmed and faded copy
 * into new pictures. Copies of a Picture share one surface through its shared_ptr, so drawing into
 * one shows in the others. trimmed and faded leave their source unchanged.
 */
#include "Picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen {

// Sizes below 1 are raised to 1, and a new surface starts out fully transparent.
Picture::Picture(int w, int h, double ox, double oy)
    : w_(std::max(1, w)),
      h_(std::max(1, h)),
      ox_(ox),
      oy_(oy),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h)), cairo_surface_destroy) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(w) + "x" + std::to_string(h));
}

// The caller owns the returned context and must destroy it, as Draw does.
cairo_t* Picture::context() const {
    cairo_t* cr = cairo_create(surface_.get());
    cairo_translate(cr, ox_, oy_);
    return cr;
}

const unsigned char* Picture::data() const {
    // Cairo has to finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface_.get());
    return cairo_image_surface_get_data(surface_.get());
}

int Picture::stride() const { return cairo_image_surface_get_stride(surface_.get()); }

Picture Picture::trimmed() const {
    const unsigned char* px = data();
    int s = stride();
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px + size_t(y) * size_t(s));
        for (int x = 0; x < w_; ++x) {
            // In ARGB32 the alpha is the top byte of each native 32-bit pixel.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return Picture(1, 1, ox_, oy_);
    // If columns 40 to 59 are in use and the origin is at 50, the result is 20 wide with its
    // origin at 10, so the pixels keep their place around the origin.
    Picture out(x1 - x0 + 1, y1 - y0 + 1, ox_ - x0, oy_ - y0);
    cairo_t* cr = cairo_create(out.surface());
    cairo_set_source_surface(cr, surface_.get(), -x0, -y0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

Picture Picture::faded(double f) const {
    Picture out(w_, h_, ox_, oy_);
    cairo_t* cr = cairo_create(out.surface());
    cairo_set_source_surface(cr, surface_.get(), 0, 0);
    cairo_paint_with_alpha(cr, f);
    cairo_destroy(cr);
    return out;
}

void Picture::writePng(const std::string& path) const {
    cairo_surface_flush(surface_.get());
    if (cairo_surface_write_to_png(surface_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
