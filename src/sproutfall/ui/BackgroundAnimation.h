#pragma once
// The tiled background that drifts endlessly down and to the left behind the menus, on the GPU
// layer. One is made for the whole run; the menu views that show it build it when it is not
// available and add its sprite to their layer, so that it goes on from screen to screen.
#include <memory>
#include <optional>
#include <string>

#include "lattix/util/Object.h"
#include "platform/geom/Rectangle.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/gpu/Tween.h"
#include "platform/image/BitmapData.h"

namespace sproutfall::ui {

class BackgroundAnimation : public lattix::util::Object {
public:
    // The two textures of its atlas.
    static constexpr const char* ATLAS_BG = "back";
    static constexpr const char* ATLAS_PATTERN = "pattern";
    // Stage units by which neighbouring tiles overlap.
    static constexpr int PATTERN_OVERLAP = 40;
    // Seconds of one scroll cycle, on clock time.
    static constexpr double SCROLL_CYCLE = 20;
    // The embedded picture (512 x 512, PNG) and its atlas description.
    static constexpr const char* PICTURE_ITEM = "picture.BackgroundAnimationI";
    static constexpr const char* ATLAS_ITEM = "picture.BackgroundAnimationX";

    // Its picture and description are the embedded ones, read at the first init.
    BackgroundAnimation() = default;
    // With a picture and description of its own.
    BackgroundAnimation(std::shared_ptr<const platform::image::BitmapData> picture, std::string atlasXml);

    // The contents area, the part of the stage the screen shows; it takes effect at the next init.
    void presetArea(const platform::geom::Rectangle& area) { rect_ = area; }
    const std::optional<platform::geom::Rectangle>& area() const { return rect_; }

    // Builds the background over the area and starts the scroll; an area 40 units tall or less
    // (or none) builds nothing. Does nothing while it is available.
    void init();
    bool isAvailable() const { return initFlg_; }
    // The sprite that holds everything, for a GPU layer; null while it is not available.
    const platform::gpu::SpritePtr& getSprite() const { return mainSprite_; }
    // Stops the scroll and frees the atlas; the sprite stays on whatever layer holds it. Does
    // nothing while it is not available.
    void dispose();

    std::string toString() const override { return "[object BackgroundAnimation]"; }

private:
    void readPicture();

    std::optional<platform::geom::Rectangle> rect_;
    std::shared_ptr<const platform::image::BitmapData> picture_;
    std::string atlasXml_;
    platform::gpu::SpritePtr mainSprite_;
    platform::gpu::ImagePtr background_;
    platform::gpu::SpritePtr patternsSprite_;
    std::shared_ptr<platform::gpu::TextureAtlas> atlas_;
    platform::gpu::TweenPtr bgTween_;
    bool initFlg_ = false;
};

}  // namespace sproutfall::ui
