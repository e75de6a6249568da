/*
 * Turns a manifest entry into textures and, depending on its type and kind, a structure and a
 * timeline, all handed to the sink. paint picks the route, and each route calls the hooks that a
 * derived painter overrides: member, image, frame, or parts followed by pose. Frames count from 1,
 * while the index given to frame and pose counts from 0 within the section. The checks here throw
 * with the entry's key in the message.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Rig.h"
#include "sproutfall/clipweave/Bounds.h"
#include "sproutfall/clipweave/Section.h"
#include "sproutfall/clipweave/SectionKind.h"
#include "sproutfall/clipweave/Structure.h"

namespace assetgen {

using sproutfall::clipweave::Bounds;
using sproutfall::clipweave::GeometricTransform;
using sproutfall::clipweave::Section;
using sproutfall::clipweave::SectionKind;
using sproutfall::clipweave::Structure;
using sproutfall::clipweave::Timeline;

// The defaults of image, frame, parts and member throw, so a derived painter overrides just the
// hooks its entries reach, and an entry sent to the wrong painter stops with its key.
Picture Painter::image(const ManifestEntry& e) {
    throw std::runtime_error(e.key + ": painter " + e.painter + " draws no image");
}
Picture Painter::frame(const ManifestEntry& e, const ManifestSection*, int, int, int) {
    throw std::runtime_error(e.key + ": painter " + e.painter + " draws no animation");
}
void Painter::parts(const ManifestEntry& e, Rig&) {
    throw std::runtime_error(e.key + ": painter " + e.painter + " builds no container");
}
// Does nothing rather than throw, since a container whose parts stay still needs no more than
// parts.
void Painter::pose(const ManifestEntry&, const ManifestSection*, int, int, int, Rig&) {}
Picture Painter::member(const ManifestEntry& e, int) {
    throw std::runtime_error(e.key + ": painter " + e.painter + " draws no family");
}

namespace {

std::shared_ptr<Timeline> timelineOf(const ManifestEntry& e) {
    auto t = std::make_shared<Timeline>();
    for (const auto& s : e.sections) {
        // Any rule other than the four named here becomes a jump to gotoTarget, so a new rule
        // needs its own case before that last one.
        lattix::util::EnumValue kind = s.rule == "Loop"   ? SectionKind::loop()
                                       : s.rule == "Once" ? SectionKind::once()
                                       : s.rule == "Pass" ? SectionKind::pass()
                                       : s.rule == "Stop" ? SectionKind::stop()
                                                          : SectionKind::goTo(s.gotoTarget);
        t->sections.push_back(std::make_shared<Section>(s.name, kind, s.begin, s.end));
    }
    return t;
}

std::string frameName(const std::string& key, int frame) {
    char buf[16];
    // Pads to four digits: frame 7 of the key Walk becomes Walk0007, which keeps names in frame
    // order when sorted, up to 9999.
    std::snprintf(buf, sizeof buf, "%04d", frame);
    return key + buf;
}

}  // namespace

void Painter::paint(const ManifestEntry& e, SymbolSink& out) {
    if (e.type == ManifestEntry::Type::Prefix) {
        // A family yields textures alone, numbered from 1 without padding, and no structure.
        for (int i = 1; i <= e.count; ++i) out.texture(e.key + std::to_string(i), topLeft(e, member(e, i)));
        return;
    }
    if (e.kind == "Image")
        paintImage(e, out);
    else if (e.kind == "Animation")
        paintAnimation(e, out);
    else
        paintContainer(e, out);
}

Picture Painter::topLeft(const ManifestEntry& e, const Picture& p) {
    // A single texture stands with its top-left corner where its display is put; it keeps its
    // exact size (digits are spaced by it).
    if (p.originX() != 0 || p.originY() != 0)
        throw std::runtime_error(e.key + ": a single texture has its registration point at its top-left corner");
    return p;
}

void Painter::paintImage(const ManifestEntry& e, SymbolSink& out) {
    Picture p = topLeft(e, image(e));
    out.texture(e.key, p);
    // The bounds can start at 0, 0 because topLeft has just refused any other registration point.
    out.structure(e.key, Structure::image(std::make_shared<GeometricTransform>(GeometricTransform::identity()),
                                          std::make_shared<Bounds>(0, 0, p.width(), p.height())));
}

void Painter::paintAnimation(const ManifestEntry& e, SymbolSink& out) {
    // Every frame is cut from one box around the registration point, so that the frames line up;
    // the box travels as the animation's bounds, and the builder stands the display on it.
    std::vector<Picture> frames;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int f = 1; f <= e.frames; ++f) {
        const ManifestSection* s = e.hasTimeline() ? &e.sectionAt(f) : nullptr;
        // In a section that begins at frame 11, frame 13 gets index 2; without a timeline it gets
        // 12.
        int i = s ? f - s->begin : f - 1;
        int n = s ? s->frames : e.frames;
        Picture p = frame(e, s, i, n, f);
        // Whole-pixel origins keep the offsets below exact when they are cast to int.
        if (p.originX() != std::floor(p.originX()) || p.originY() != std::floor(p.originY()))
            throw std::runtime_error(e.key + ": a frame's registration point is not on a pixel");
        Picture t = p.trimmed();
        // Seeds the box from frame 1; growing it from zeros would pull in the registration point
        // even when every frame lies to one side of it.
        if (f == 1) left = -t.originX(), top = -t.originY(), right = left + t.width(), bottom = top + t.height();
        left = std::min(left, -t.originX());
        top = std::min(top, -t.originY());
        right = std::max(right, t.width() - t.originX());
        bottom = std::max(bottom, t.height() - t.originY());
        frames.push_back(t);
    }
    for (int f = 1; f <= e.frames; ++f) {
        const Picture& t = frames[size_t(f - 1)];
        // The offset is zero or negative. With trimmed frames spanning x -10 to 10 and -15 to 5,
        // the box runs from -15 to 10: the first frame gets x -5, the second x 0, and both get
        // width 25.
        TextureFrame fr{int(left + t.originX()), int(top + t.originY()), int(right - left), int(bottom - top)};
        bool whole = fr.x == 0 && fr.y == 0 && fr.width == t.width() && fr.height == t.height();
        out.texture(frameName(e.key, f), t, whole ? std::nullopt : std::optional<TextureFrame>(fr));
    }
    out.structure(e.key, Structure::animation(e.frames, std::make_shared<Bounds>(left, top, right, bottom)));
    if (e.hasTimeline()) {
        if (!e.markers.empty()) throw std::runtime_error(e.key + ": marker layers on an animation are not drawn");
        out.timeline(e.key, timelineOf(e));
    }
}

void Painter::paintContainer(const ManifestEntry& e, SymbolSink& out) {
    Rig rig(e.key, e.frames);
    parts(e, rig);
    for (int f = 1; f <= e.frames; ++f) {
        rig.beginFrame(f);
        const ManifestSection* s = e.hasTimeline() ? &e.sectionAt(f) : nullptr;
        int i = s ? f - s->begin : f - 1;
        int n = s ? s->frames : e.frames;
        pose(e, s, i, n, f, rig);
    }
    std::shared_ptr<Timeline> t = e.hasTimeline() ? timelineOf(e) : nullptr;
    // finish receives this map along with the entry's markers; it reaches the sink only as part of
    // a timeline and is dropped when the entry has none.
    Timeline::MarkerMap markers;
    rig.finish(out, e.markers, markers);
    if (t) {
        t->markers = std::move(markers);
        out.timeline(e.key, t);
    }
}

}  // namespace assetgen
