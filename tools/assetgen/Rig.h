#pragma once
// Builds a container symbol frame by frame: painters register the parts once, then place parts
// and marker layers in every frame. The order of placing within a frame is the order from the
// bottom up.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Affine.h"
#include "Picture.h"
#include "SymbolSink.h"
#include "sproutfall/clipweave/ContainerComponent.h"
#include "sproutfall/clipweave/GeometricTransform.h"

namespace assetgen {

class Rig {
public:
    // `key` names the symbol; its parts are named after its folder.
    Rig(std::string key, int frames);

    // A part picture; its registration point is what `place` positions.
    void part(const std::string& name, const Picture& picture);
    bool hasPart(const std::string& name) const { return parts_.count(name) > 0; }
    // Shows the part in the current frame with the transform; `instance` tells copies apart.
    void place(const std::string& partName, const Affine& t, const std::string& instance = {});
    void marker(const std::string& layer, const Affine& t);

    void beginFrame(int frame);
    int frame() const { return frame_; }

    // The parts as textures and image structures, the container's structure and the marker
    // layers (each checked to cover every frame).
    void finish(SymbolSink& out, const std::vector<std::string>& markerLayers,
                sproutfall::clipweave::Timeline::MarkerMap& markers);

private:
    struct Part {
        Picture picture;
        std::string key;
    };
    struct Component {
        std::shared_ptr<sproutfall::clipweave::ContainerComponent> component;
    };

    std::string key_;
    std::string partFolder_;
    int frames_;
    int frame_ = 0;
    int depth_ = 0;
    std::map<std::string, Part> parts_;
    std::vector<std::string> partOrder_;
    std::map<std::string, size_t> componentIndex_;
    std::vector<std::shared_ptr<sproutfall::clipweave::ContainerComponent>> components_;
    std::map<std::string, std::vector<std::shared_ptr<sproutfall::clipweave::GeometricTransform>>> markers_;
};

}  // namespace assetgen
