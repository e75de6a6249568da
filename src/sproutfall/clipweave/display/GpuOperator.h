#pragma once
// The builder of display trees: it holds the asset store into which the asset sets' atlases are
// loaded and the merged structure map, and makes a fresh display tree for an atlas key.
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/AssetStore.h"
#include "platform/gpu/RenderDevice.h"
#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/Structure.h"
#include "sproutfall/clipweave/display/ILayoutAdjusted.h"

namespace sproutfall::clipweave::display {

class GpuOperator {
public:
    // The device makes the atlas textures; it is needed once an asset set is added.
    explicit GpuOperator(platform::gpu::RenderDevice* device = nullptr) : device_(device) {}
    virtual ~GpuOperator() = default;
    GpuOperator(const GpuOperator&) = delete;
    GpuOperator& operator=(const GpuOperator&) = delete;

    void setDevice(platform::gpu::RenderDevice* device) { device_ = device; }

    // Loads an asset set: its atlas into the store under the set's name, its structures into
    // `structures`. A key already held throws "重複するキー : " + key and changes nothing.
    void addEmbedAsset(const Assets::Set& set);
    // The same for an atlas and structures read elsewhere.
    void addAsset(const std::string& name, std::shared_ptr<platform::gpu::TextureAtlas> atlas, const StructureMap& map);

    // A new, untouchable display tree for the key; `layouts` becomes the root's. Fails, naming
    // the key, for a key no set holds, a path that leads back to itself, an animation without
    // textures and an image without its texture.
    std::shared_ptr<platform::gpu::DisplayObject> create(const std::string& key,
                                                         std::vector<std::shared_ptr<Layout>> layouts = {});

    platform::gpu::AssetStore manager;
    StructureMap structures;

private:
    std::shared_ptr<ILayoutAdjusted> build(const std::string& key, std::vector<std::shared_ptr<Layout>> layouts,
                                           std::vector<std::string>& path);
    platform::gpu::RenderDevice* device_;
};

}  // namespace sproutfall::clipweave::display
