#pragma once
// One drawn picture: a Cairo image surface (premultiplied ARGB) and its registration point, the
// pixel that stands at the symbol's origin.
#include <cairo.h>

#include <memory>
#include <string>

namespace assetgen {

class Picture {
public:
    Picture() = default;
    // A transparent picture of w × h pixels whose origin lies at (ox, oy).
    Picture(int w, int h, double ox = 0, double oy = 0);
    Picture(const Picture&) = default;
    Picture& operator=(const Picture&) = default;

    int width() const { return w_; }
    int height() const { return h_; }
    double originX() const { return ox_; }
    double originY() const { return oy_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    // A drawing context whose user space has the origin at the registration point.
    cairo_t* context() const;

    // The smallest picture holding every non-transparent pixel, with the same origin; an empty
    // picture keeps one transparent pixel.
    Picture trimmed() const;
    // The same pixels with every alpha multiplied by f.
    Picture faded(double f) const;
    void writePng(const std::string& path) const;
    // Pixels, row by row, as premultiplied ARGB (what the packer copies).
    const unsigned char* data() const;
    int stride() const;

private:
    int w_ = 0, h_ = 0;
    double ox_ = 0, oy_ = 0;
    std::shared_ptr<cairo_surface_t> surface_;
};

// A drawing context that is destroyed with its scope.
class Draw {
public:
    explicit Draw(const Picture& p) : cr_(p.context()) {}
    ~Draw() { cairo_destroy(cr_); }
    Draw(const Draw&) = delete;
    Draw& operator=(const Draw&) = delete;
    operator cairo_t*() const { return cr_; }

private:
    cairo_t* cr_;
};

}  // namespace assetgen
