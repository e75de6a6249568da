#pragma once
// The story's view on the GPU layer: two pages, each flashing in from white over 0.8 s, then its
// text popping in with an elastic scale over 0.8 s, then its next button. The pictures and the
// texts are the pictures of the story's embedded atlas. The back key is taken and does nothing.
#include <array>
#include <memory>
#include <string>

#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/story/StoryViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::story {

class StorySceneClipweaveView : public clipweaveView::ClipweaveViewScene, public StoryViewOrder {
    LATTIX_GEAR_META(StorySceneClipweaveView)
public:
    // The embedded atlas: its picture and its description.
    static constexpr const char* ATLAS_PICTURE_ITEM = "picture.StoryI";
    static constexpr const char* ATLAS_DESCRIPTION_ITEM = "picture.StoryX";
    static constexpr const char* ATLAS_STORY_PAGE_1 = "story-page01";
    static constexpr const char* ATLAS_STORY_PAGE_2 = "story-page02";
    static constexpr const char* ATLAS_TEXT_WINDOW1 = "text-window";
    static constexpr const char* ATLAS_TEXT_1 = "text01";
    static constexpr const char* ATLAS_TEXT_2 = "text02";
    static constexpr const char* ATLAS_NEXT_BUTTON_UP = "next-button01";
    static constexpr const char* ATLAS_NEXT_BUTTON_DOWN = "next-button02";
    static constexpr int PAGES = 2;
    // Seconds of the white flash and of the text's pop, on the display engine's clock.
    static constexpr double FADE_SECONDS = 0.8;
    static constexpr double TEXT_SECONDS = 0.8;

    void run();
    void draw() {}
    void openPage(int page);
    void onTapNextButton();
    std::string toString() const override { return "[object StorySceneClipweaveView]"; }

    platform::gpu::SpritePtr textLayer;
    std::array<platform::gpu::ImagePtr, PAGES> textImages;
    // The button sounds' own manager, so that the logic's requests do not silence them.
    std::shared_ptr<util::SoundManager> soundManager;
    platform::gpu::SpritePtr pageLayer;
    std::array<platform::gpu::ImagePtr, PAGES> pageImages;
    platform::gpu::ButtonPtr nextButton;
    int32_t currentPageIndex = 0;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    std::shared_ptr<platform::gpu::TextureAtlas> atlas;

private:
    platform::gpu::ImagePtr image(const char* name) const;

    platform::gpu::DisplayObjectPtr flash_;
};

}  // namespace sproutfall::scene::story
