#include "platform/gpu/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    if (source && device_.software()) {
        softwareQuad(m, local, *texture, color);
        ++quads_;
        return;
    }
    const int base = int(vertices_.size());
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) {
            const geom::Point p = m.transformPoint(local.x + local.width * i, local.y + local.height * j);
            vertices_.push_back(SDL_Vertex{{float(p.x), float(p.y)}, color, {i ? u1 : u0, j ? v1 : v0}});
        }
    const int idx[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
    ++quads_;
}

// The software renderer takes the texel positions of a triangle's corners as whole texels, cut
// off, and draws the triangle one texel short of its largest ones, so that it never reads past
// them: a stretched picture came out a texel short across each triangle, and by as many texels as
// it has pieces across. So each piece's corners are given on whole texels and whole pixels, and
// its far corners a texel further on, where the renderer takes that texel back; the pieces no
// longer share corners. At the far edge of the whole source there is no texel further on: there
// the last piece is one texel wide, which the renderer draws in that one texel, as it should.
void Painter::softwareQuad(const geom::Matrix& m, const geom::Rectangle& local, const Texture& texture,
                           const SDL_Color& color) {
    const geom::Rectangle& r = texture.region();
    const double sw = texture.source()->width(), sh = texture.source()->height();
    int pieces = 1;
    const double load = std::abs(m.determinant()) * local.width * local.height / 2 * std::max(r.right(), r.bottom());
    if (load > kSoftwareTriangleLoad) pieces = int(std::ceil(std::sqrt(load / kSoftwareTriangleLoad)));
    // The whole texels where the pieces meet along one side, from `from` over `size` of a source
    // `whole` texels long.
    auto cuts = [pieces](double from, double size, double whole) {
        std::vector<double> at;
        for (int k = 0; k <= pieces; ++k) {
            const double t = std::round(from + size * k / pieces);
            if (at.empty() || t > at.back()) at.push_back(t);
        }
        if (at.back() >= whole && at.size() >= 2 && at.back() - 1 > at[at.size() - 2])
            at.insert(at.end() - 1, at.back() - 1);
        return at;
    };
    const std::vector<double> xs = cuts(r.x, r.width, sw), ys = cuts(r.y, r.height, sh);
    // A texel position as the renderer reads it back (cut off to a whole texel): a quarter texel
    // on, so that rounding in the division does not cut it to the texel before.
    auto coordinate = [](double at, double size) { return float(std::min(1.0, (at + 0.25) / size)); };
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const int base = int(vertices_.size());
            for (int corner = 0; corner < 4; ++corner) {
                const bool right = corner & 1, bottom = corner & 2;
                const double tx = xs[i + right], ty = ys[j + bottom];
                const geom::Point p = m.transformPoint(local.x + local.width * (tx - r.x) / r.width,
                                                       local.y + local.height * (ty - r.y) / r.height);
                const double ux = right && tx < sw ? tx + 1 : tx, uy = bottom && ty < sh ? ty + 1 : ty;
                vertices_.push_back(SDL_Vertex{
                    {float(std::round(p.x)), float(std::round(p.y))}, color, {coordinate(ux, sw), coordinate(uy, sh)}});
            }
            const int idx[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
            indices_.insert(indices_.end(), idx, idx + 6);
        }
    }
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
