/*
 * Builds a two-layer sprite, a still picture under a grid of overlapping tiles, and lets a
 * repeating tween on the shared juggler slide the grid. The area is only stored beforehand; init
 * reads it, cuts both textures from one atlas and registers the tween, and dispose takes the tween
 * out again before dropping the sprites. The flag initFlg_ guards both, so they can be called in
 * turn any number of times, each init picking up the area set last.
 */
#include "sproutfall/ui/BackgroundAnimation.h"

#include <stdexcept>

#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::ui {

using platform::gpu::Image;
using platform::gpu::Sprite;

namespace {

std::span<const unsigned char> embedded(const char* item) {
    auto bytes = clipweave::EmbeddedItems::find(item);
    if (!bytes) throw std::runtime_error(std::string("the menu background needs the embedded item ") + item);
    return *bytes;
}

std::shared_ptr<platform::gpu::Texture> textureOf(const platform::gpu::TextureAtlas& atlas, const char* name) {
    auto texture = atlas.getTexture(name);
    if (!texture) throw std::runtime_error(std::string("the menu background's atlas has no texture ") + name);
    return texture;
}

}  // namespace

BackgroundAnimation::BackgroundAnimation(std::shared_ptr<const platform::image::BitmapData> picture,
                                         std::string atlasXml)
    : picture_(std::move(picture)), atlasXml_(std::move(atlasXml)) {}

void BackgroundAnimation::readPicture() {
    // A picture given to the constructor, or read by an earlier init, is kept; dispose leaves it
    // too, so a rebuild does not decode the PNG again.
    if (picture_) return;
    picture_ = platform::image::BitmapData::fromPng(embedded(PICTURE_ITEM), PICTURE_ITEM);
    auto xml = embedded(ATLAS_ITEM);
    atlasXml_.assign(reinterpret_cast<const char*>(xml.data()), xml.size());
}

void BackgroundAnimation::init() {
    if (initFlg_) return;
    const platform::geom::Rectangle area = rect_.value_or(platform::geom::Rectangle{});
    const int w = int(area.width), h = int(area.height);
    const int step = h - PATTERN_OVERLAP;
    // This return comes before anything is read or made and leaves the flag false, so a later init
    // with a taller area still works.
    if (step <= 0) return;
    readPicture();
    auto& rendra = util::PlatformContext::runtime().rendra();
    auto texture = platform::gpu::Texture::fromBitmap(rendra.device(), picture_);
    atlas_ = platform::gpu::TextureAtlas::fromXml(texture, atlasXml_, ATLAS_ITEM);
    auto pattern = textureOf(*atlas_, ATLAS_PATTERN);
    background_ = Image::create(textureOf(*atlas_, ATLAS_BG));
    background_->setWidth(w);
    background_->setHeight(h);

    patternsSprite_ = Sprite::create();
    // Rows upwards and columns rightwards far enough that one step of scroll never shows an edge.
    for (int y = PATTERN_OVERLAP; y > -2 * h; y -= step) {
        for (int x = -PATTERN_OVERLAP; x < w + h; x += step) {
            auto tile = Image::create(pattern);
            tile->setWidth(h);
            tile->setHeight(h);
            tile->setPosition(x, y);
            patternsSprite_->addChild(tile);
        }
    }
    mainSprite_ = Sprite::create();
    mainSprite_->setPosition(area.x, area.y);
    mainSprite_->addChild(background_);
    mainSprite_->addChild(patternsSprite_);

    // The tiles repeat every step both ways, so the jump back to the start of a cycle is unseen.
    bgTween_ = std::make_shared<platform::gpu::Tween>(patternsSprite_, SCROLL_CYCLE);
    bgTween_->moveTo(-step, step).setRepeatCount(0);
    rendra.juggler().add(bgTween_);
    initFlg_ = true;
}

void BackgroundAnimation::dispose() {
    if (!initFlg_) return;
    initFlg_ = false;
    util::PlatformContext::runtime().rendra().juggler().remove(bgTween_);
    bgTween_.reset();
    mainSprite_.reset();
    background_.reset();
    patternsSprite_.reset();
    atlas_.reset();
}

}  // namespace sproutfall::ui
