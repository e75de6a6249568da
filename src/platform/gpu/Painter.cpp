#include "platform/gpu/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform::gpu {

namespace {

// The software renderer interpolates texel positions in 32-bit fixed point, which overflows for a
// triangle whose area times the texel positions it samples is large (a big picture far down a
// tall atlas): it draws pixels from elsewhere in memory or crashes. Quads above this load go to it
// in pieces, each well within the limit.
constexpr double kSoftwareTriangleLoad = 67108864;  // pixels of area x texels, 2^26

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

void Painter::setTarget(TextureSource* target) {
    if (target == device_.target()) return;
    flush();
    device_.setTarget(target);
    // A new target starts without the clip of the previous one.
    clip_.reset();
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
}

void Painter::setClip(const std::optional<SDL_Rect>& clip) {
    if (sameClip(clip, clip_)) return;
    flush();
    clip_ = clip;
    SDL_RenderSetClipRect(device_.renderer(), clip_ ? &*clip_ : nullptr);
}

void Painter::drawQuad(const geom::Matrix& m, const geom::Rectangle& local, const Texture* texture, uint32_t rgb,
                       double alpha, bool smoothing) {
    if (alpha <= 0) return;
    if (clip_ && (clip_->w <= 0 || clip_->h <= 0)) return;
    TextureSource* source = texture ? texture->source().get() : nullptr;
    if (source && !source->sdlTexture()) return;
    if (source != texture_.get() || (source && smoothing != smoothing_)) {
        flush();
        texture_ = source ? texture->source() : nullptr;
        smoothing_ = smoothing;
    }
    const SDL_Color color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb),
                          Uint8(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5)};
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (source) {
        const geom::Rectangle& r = texture->region();
        const float sw = float(source->width()), sh = float(source->height());
        u0 = float(r.x) / sw;
        v0 = float(r.y) / sh;
        u1 = float(r.right()) / sw;
        v1 = float(r.bottom()) / sh;
    }
    int pieces = 1;
    if (source && device_.software()) {
        const geom::Rectangle& r = texture->region();
        const double load =
            std::abs(m.determinant()) * local.width * local.height / 2 * std::max(r.right(), r.bottom());
        if (load > kSoftwareTriangleLoad) pieces = int(std::ceil(std::sqrt(load / kSoftwareTriangleLoad)));
    }
    // A grid of pieces + 1 vertices a side; one piece is the quad itself.
    const int base = int(vertices_.size());
    for (int j = 0; j <= pieces; ++j) {
        const double fy = double(j) / pieces;
        for (int i = 0; i <= pieces; ++i) {
            const double fx = double(i) / pieces;
            const geom::Point p = m.transformPoint(local.x + local.width * fx, local.y + local.height * fy);
            vertices_.push_back(
                SDL_Vertex{{float(p.x), float(p.y)}, color, {float(u0 + (u1 - u0) * fx), float(v0 + (v1 - v0) * fy)}});
        }
    }
    for (int j = 0; j < pieces; ++j) {
        for (int i = 0; i < pieces; ++i) {
            const int a = base + j * (pieces + 1) + i, b = a + 1, c = a + pieces + 1, d = c + 1;
            const int idx[6] = {a, b, c, c, b, d};
            indices_.insert(indices_.end(), idx, idx + 6);
        }
    }
    ++quads_;
}

void Painter::flush() {
    if (vertices_.empty()) return;
    SDL_Texture* t = nullptr;
    if (texture_) {
        texture_->applySmoothing(smoothing_);
        t = texture_->sdlTexture();
    }
    SDL_RenderGeometry(device_.renderer(), t, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    if (capture_) capture_->push_back({t, vertices_, indices_});
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform::gpu
