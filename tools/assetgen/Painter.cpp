#include "Painter.h"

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

Picture Painter::image(const ManifestEntry& e) { throw std::runtime_error(e.key + ": painter " + e.painter + " draws no image"); }
Picture Painter::frame(const ManifestEntry& e, const ManifestSection*, int, int, int) {
    throw std::runtime_error(e.key + ": painter " + e.painter + " draws no animation");
}
void Painter::parts(const ManifestEntry& e, Rig&) { throw std::runtime_error(e.key + ": painter " + e.painter + " builds no container"); }
void Painter::pose(const ManifestEntry&, const ManifestSection*, int, int, int, Rig&) {}
Picture Painter::member(const ManifestEntry& e, int) { throw std::runtime_error(e.key + ": painter " + e.painter + " draws no family"); }

namespace {

std::shared_ptr<Timeline> timelineOf(const ManifestEntry& e) {
    auto t = std::make_shared<Timeline>();
    for (const auto& s : e.sections) {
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
    std::snprintf(buf, sizeof buf, "%04d", frame);
    return key + buf;
}

}  // namespace

void Painter::paint(const ManifestEntry& e, SymbolSink& out) {
    if (e.type == ManifestEntry::Type::Prefix) {
        for (int i = 1; i <= e.count; ++i) out.texture(e.key + std::to_string(i), member(e, i));
        return;
    }
    if (e.kind == "Image") paintImage(e, out);
    else if (e.kind == "Animation") paintAnimation(e, out);
    else paintContainer(e, out);
}

void Painter::paintImage(const ManifestEntry& e, SymbolSink& out) {
    Picture p = image(e);
    out.texture(e.key, p);
    const Picture& t = out.textures.back().picture;
    out.structure(e.key, Structure::image(std::make_shared<GeometricTransform>(GeometricTransform::identity()),
                                          std::make_shared<Bounds>(-t.originX(), -t.originY(), t.width() - t.originX(),
                                                                   t.height() - t.originY())));
}

void Painter::paintAnimation(const ManifestEntry& e, SymbolSink& out) {
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int f = 1; f <= e.frames; ++f) {
        const ManifestSection* s = e.hasTimeline() ? &e.sectionAt(f) : nullptr;
        int i = s ? f - s->begin : f - 1;
        int n = s ? s->frames : e.frames;
        out.texture(frameName(e.key, f), frame(e, s, i, n, f));
        const Picture& t = out.textures.back().picture;
        left = std::min(left, -t.originX());
        top = std::min(top, -t.originY());
        right = std::max(right, t.width() - t.originX());
        bottom = std::max(bottom, t.height() - t.originY());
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
    Timeline::MarkerMap markers;
    rig.finish(out, e.markers, markers);
    if (t) {
        t->markers = std::move(markers);
        out.timeline(e.key, t);
    }
}

}  // namespace assetgen
