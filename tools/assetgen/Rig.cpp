/*
 * Collects a symbol's parts and their per-frame placements, then hands them on as one container
 * structure. Parts come first, because place looks them up by name; beginFrame picks the frame
 * that place and marker write into, and finish passes the result to the sink and the marker map.
 * Frames count from 1, while the vectors holding them count from 0.
 */
#include "Rig.h"

#include <stdexcept>

#include "sproutfall/clipweave/Bounds.h"
#include "sproutfall/clipweave/Structure.h"

namespace assetgen {

using sproutfall::clipweave::Bounds;
using sproutfall::clipweave::ContainerComponent;
using sproutfall::clipweave::GeometricTransform;
using sproutfall::clipweave::Layout;
using sproutfall::clipweave::Structure;

namespace {

std::shared_ptr<GeometricTransform> stored(const Affine& t) {
    return std::make_shared<GeometricTransform>(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

}  // namespace

Rig::Rig(std::string key, int frames) : key_(std::move(key)), frames_(frames) {
    // Parts live under "_parts" so that no part name begins with a key of the folder.
    size_t cut = key_.find("\\texture\\");
    // The key "a\texture\b" splits into folder "a" and name "b", so its parts go under
    // "a\texture\_parts\b\"; the 9 below is the length of "\texture\". A key without that piece
    // serves as both folder and name.
    std::string folder = cut == std::string::npos ? key_ : key_.substr(0, cut);
    std::string name = cut == std::string::npos ? key_ : key_.substr(cut + 9);
    partFolder_ = folder + "\\texture\\_parts\\" + name + "\\";
}

void Rig::part(const std::string& name, const Picture& picture) {
    if (parts_.count(name)) throw std::runtime_error(key_ + ": the part " + name + " is drawn twice");
    parts_[name] = Part{picture.trimmed(), partFolder_ + name};
    // The map sorts by name, so this list is what lets finish emit the parts in the order they
    // were registered.
    partOrder_.push_back(name);
}

void Rig::beginFrame(int frame) {
    frame_ = frame;
    depth_ = 0;
}

void Rig::place(const std::string& partName, const Affine& t, const std::string& instance) {
    auto p = parts_.find(partName);
    if (p == parts_.end()) throw std::runtime_error(key_ + ": no part named " + partName);
    // frame_ starts at 0, so placing before the first beginFrame ends here too.
    if (frame_ < 1 || frame_ > frames_) throw std::runtime_error(key_ + ": a part placed outside the frames");
    // Part "arm" with instance "left" becomes the component "arm#left", which still shows the
    // texture of "arm".
    std::string id = instance.empty() ? partName : partName + "#" + instance;
    auto it = componentIndex_.find(id);
    // A component appears at its first placement with an empty slot for each frame; slots never
    // filled stay null, which means absent in that frame.
    if (it == componentIndex_.end()) {
        auto c = std::make_shared<ContainerComponent>(id, p->second.key);
        c->layouts.resize(size_t(frames_));
        componentIndex_[id] = components_.size();
        components_.push_back(c);
        it = componentIndex_.find(id);
    }
    auto& slot = components_[it->second]->layouts[size_t(frame_ - 1)];
    if (slot) throw std::runtime_error(key_ + ": " + id + " placed twice in frame " + std::to_string(frame_));
    // The layout positions the bitmap's top-left corner; the registration point is the pose's.
    const Picture& pic = p->second.picture;
    // With its origin at (10, 20), a part moved to (100, 50) gets its corner at (90, 30).
    Affine layout = t * Affine::translate(-pic.originX(), -pic.originY());
    slot = std::make_shared<Layout>(depth_++, stored(layout));
}

void Rig::marker(const std::string& layer, const Affine& t) {
    auto& list = markers_[layer];
    list.resize(size_t(frames_));
    if (frame_ < 1 || frame_ > frames_) throw std::runtime_error(key_ + ": a marker outside the frames");
    // A second call for the same layer and frame replaces the first, where place would throw.
    list[size_t(frame_ - 1)] = stored(t);
}

void Rig::finish(SymbolSink& out, const std::vector<std::string>& markerLayers,
                 sproutfall::clipweave::Timeline::MarkerMap& markers) {
    // Depths were counted among the parts placed in a frame; the container holds every component,
    // so the present ones take the lowest indices in their order, which is what the layouts say.
    for (const std::string& name : partOrder_) {
        const Part& p = parts_[name];
        out.texture(p.key, p.picture, std::nullopt, true);
        out.structure(p.key, Structure::image(std::make_shared<GeometricTransform>(GeometricTransform::identity()),
                                              std::make_shared<Bounds>(0, 0, p.picture.width(), p.picture.height())));
    }
    out.structure(key_, Structure::container(components_));
    for (const std::string& layer : markerLayers) {
        auto it = markers_.find(layer);
        if (it == markers_.end()) throw std::runtime_error(key_ + ": the painter gives no marker layer " + layer);
        for (int f = 1; f <= frames_; ++f)
            if (!it->second[size_t(f - 1)])
                throw std::runtime_error(key_ + ": marker layer " + layer + " misses frame " + std::to_string(f));
        markers[layer] = it->second;
    }
}

}  // namespace assetgen
