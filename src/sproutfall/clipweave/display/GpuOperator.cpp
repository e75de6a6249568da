/*
 * Turns atlas keys into display trees. Adding an asset set puts its atlas into the store and
 * merges its structures into one map; create then looks a key up in that map, and build recurses
 * through containers down to animations and images, whose textures come from the store. A set
 * therefore has to be added before its keys can be built.
 */
#include "sproutfall/clipweave/display/GpuOperator.h"

#include <stdexcept>

#include "platform/gpu/TextureAtlas.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/clipweave/EmbedAsset.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/ClipweaveImage.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/util/StringMapUtil.h"

namespace sproutfall::clipweave::display {

using lattix::util::EnumValue;

void GpuOperator::addEmbedAsset(const Assets::Set& set) {
    if (!device_) throw std::runtime_error("the display builder has no render device to make the atlas textures");
    const std::string name = EmbedAsset::itemName(set, "");
    auto bitmap =
        platform::image::BitmapData::fromPng(EmbedAsset::getTextureClass(set), EmbedAsset::itemName(set, "Texture"));
    auto texture = platform::gpu::Texture::fromBitmap(*device_, bitmap);
    auto atlas = std::make_shared<platform::gpu::TextureAtlas>(texture, EmbedAsset::getXml(set), name);
    addAsset(name, atlas, EmbedAsset::getStructure(set));
}

void GpuOperator::addAsset(const std::string& name, std::shared_ptr<platform::gpu::TextureAtlas> atlas,
                           const StructureMap& map) {
    // Merged first, so that a set that shares a key leaves the store and the map as they were.
    StructureMap merged = sproutfall::util::StringMapUtil::unite(structures, map);
    manager.addTextureAtlas(name, std::move(atlas));
    structures = std::move(merged);
}

std::shared_ptr<platform::gpu::DisplayObject> GpuOperator::create(const std::string& key,
                                                                  std::vector<std::shared_ptr<Layout>> layouts) {
    // Lists the containers open between the root and the key being built; one list serves the
    // whole recursion.
    std::vector<std::string> path;
    // The pointer from build lives to the end of this statement, so shared_from_this joins its
    // ownership before it goes.
    return build(key, std::move(layouts), path).get()->displayObject().shared_from_this();
}

std::shared_ptr<ILayoutAdjusted> GpuOperator::build(const std::string& key,
                                                    std::vector<std::shared_ptr<Layout>> layouts,
                                                    std::vector<std::string>& path) {
    // A key is refused only among its own ancestors: A inside B inside A throws, while B twice
    // side by side in A is built twice.
    for (const auto& p : path)
        if (p == key) throw std::runtime_error("bad structure data for " + key + ": its children lead back to it");
    auto it = structures.find(key);
    if (it == structures.end()) throw std::runtime_error("no asset set holds a structure for " + key);
    const EnumValue& s = it->second;
    std::shared_ptr<ILayoutAdjusted> made;
    if (Structure::isContainer(s)) {
        path.push_back(key);
        std::vector<std::shared_ptr<ILayoutAdjusted>> children;
        for (const auto& component : Structure::children(s, key)) {
            // The component's layouts place the child in this container; those of the root come
            // from the caller of create.
            auto child = build(component->path, component->layouts, path);
            child->displayObject().setName(component->instanceName);
            children.push_back(std::move(child));
        }
        // Closed once its children are done, or a sibling with the same key would look like a
        // loop.
        path.pop_back();
        made = Container::create(key, std::move(layouts), std::move(children));
    } else if (s.index() == Structure::Animation) {
        auto a = Animation::create(key, std::move(layouts), manager.getTextures(key));
        // The atlas description cannot hang a frame left of or above its image's origin, so the
        // symbol's extent around its registration point stands the animation on that point.
        if (auto b = s.param(1).asObjectOf<Bounds>()) {
            // A left of -20 and a top of -35 give the point (20, 35). It becomes the pivot and is
            // also kept in registration, since a layout replaces the pivot.
            a->registration = {-b->left, -b->top};
            a->setPivotX(-b->left);
            a->setPivotY(-b->top);
        }
        made = a;
    } else if (s.index() == Structure::Image) {
        auto texture = manager.getTexture(key);
        if (!texture) throw std::runtime_error("no atlas holds the texture of the image " + key);
        GeometricTransform t = Structure::imageTransform(s, key);
        made = ClipweaveImage::create(std::move(layouts), texture, {t.a, t.b, t.c, t.d, t.tx, t.ty});
    } else {
        throw std::runtime_error("bad structure data for " + key + ": not a structure");
    }
    // Reached at each level of the recursion, so children are made untouchable as well as the
    // root.
    made->displayObject().setTouchable(false);
    return made;
}

}  // namespace sproutfall::clipweave::display
