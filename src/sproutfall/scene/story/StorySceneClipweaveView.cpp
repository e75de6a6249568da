/*
 * Builds the story's pages from an embedded texture atlas and plays them one after the other. run
 * loads the pictures, stacks the layers and opens page 0. openPage chains the white flash, the
 * text's pop and the next button through the tweens' completion callbacks. onTapNextButton opens
 * the following page or, on the last one, sends ToTutorialStage to the logic.
 */
#include "sproutfall/scene/story/StorySceneClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Tween.h"
#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/scene/story/StorySceneInput.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::story {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using platform::gpu::Button;
using platform::gpu::Image;
using platform::gpu::Tween;
using util::SeKind;

LATTIX_GEAR_META_TABLE(StorySceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &StorySceneClipweaveView::run),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &StorySceneClipweaveView::draw))

namespace {

platform::gpu::Rendra& engine() { return util::PlatformContext::runtime().rendra(); }

// Returns a view of the item's bytes, not a copy; a missing item stops the story with its name.
std::span<const uint8_t> embedded(const char* item) {
    auto bytes = clipweave::EmbeddedItems::find(item);
    if (!bytes) throw std::runtime_error(std::string("the story needs the embedded item ") + item);
    return *bytes;
}

}  // namespace

platform::gpu::ImagePtr StorySceneClipweaveView::image(const char* name) const {
    auto texture = atlas->getTexture(name);
    if (!texture) throw std::runtime_error(std::string("the story's atlas has no picture ") + name);
    return Image::create(texture);
}

void StorySceneClipweaveView::run() {
    // The key is the story's: it does nothing here and never leaves the game.
    backKeyAction = std::make_shared<device::BackKeyAction>();
    gear.disposeTask([this] { backKeyAction->dispose(); }, LATTIX_POS);
    soundManager = std::make_shared<util::SoundManager>();
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);
    const auto description = embedded(ATLAS_DESCRIPTION_ITEM);
    // The description is text, so its bytes are copied into a string, while the picture is passed
    // on as raw bytes.
    atlas = platform::gpu::TextureAtlas::fromPng(
        engine().device(), embedded(ATLAS_PICTURE_ITEM),
        std::string(reinterpret_cast<const char*>(description.data()), description.size()), "Story");
    gear.disposeTask([this] { atlas.reset(); }, LATTIX_POS);

    // Pages and texts are paired by index: page n shows pageImages[n] with textImages[n], so the
    // two lists must keep the same order.
    pageImages = {image(ATLAS_STORY_PAGE_1), image(ATLAS_STORY_PAGE_2)};
    textImages = {image(ATLAS_TEXT_1), image(ATLAS_TEXT_2)};
    for (auto& text : textImages) {
        // The text scales around its pivot, which also lands on the text layer's origin at (240,
        // 600), so it grows out of that spot and not out of its corner.
        text->setPivotX(210);
        text->setPivotY(67);
    }
    nextButton = Button::create(atlas->getTexture(ATLAS_NEXT_BUTTON_UP), atlas->getTexture(ATLAS_NEXT_BUTTON_DOWN));
    nextButton->setVisible(false);
    nextButton->setPosition(340, 680);

    // Children are drawn in the order they are added: black ground, text window, page picture,
    // text, button. The flash is added later by openPage and so covers them all.
    layer->addChild(platform::gpu::Quad::create(480, 800, 0x000000));
    auto window = image(ATLAS_TEXT_WINDOW1);
    window->setPosition(0, 480);
    layer->addChild(window);
    pageLayer = platform::gpu::Sprite::create();
    pageLayer->setPosition(0, 120);
    layer->addChild(pageLayer);
    textLayer = platform::gpu::Sprite::create();
    textLayer->setPosition(240, 600);
    layer->addChild(textLayer);
    layer->addChild(nextButton);
    auto game = layer;
    gear.disposeTask(
        [this, game] {
            // The tweens go first: their ends would open what is no longer there.
            auto& juggler = engine().juggler();
            // flash_ is set only from a page's opening to the end of its fade, hence the check.
            if (flash_) juggler.removeTweens(*flash_);
            for (auto& text : textImages) juggler.removeTweens(*text);
            flash_.reset();
            game->removeChildren(0, -1, true);
        },
        LATTIX_POS);

    nextButton->addEventListener(Button::TRIGGERED, [this](auto&) { onTapNextButton(); });
    currentPageIndex = 0;
    openPage(0);
}

// The page must lie between 0 and PAGES - 1, as it indexes both picture arrays unchecked. The
// layers are emptied first, so that the former page and its text do not stay under the new ones.
void StorySceneClipweaveView::openPage(int page) {
    textLayer->removeChildren();
    pageLayer->removeChildren();
    nextButton->setVisible(false);
    auto& picture = pageImages[size_t(page)];
    picture->setPosition(0, 0);
    pageLayer->addChild(picture);

    // Wider and taller than the stage, so that it also covers the margins of other screens.
    auto flash = platform::gpu::Quad::create(600, 854, 0xFFFFFF);
    // From x -60, a width of 600 reaches to 540, which is 60 beyond either side of the 480 wide
    // stage. With y at 0 the extra 54 of height all lie below it.
    flash->setPosition(-60, 0);
    layer->addChild(flash);
    flash_ = flash;

    auto text = textImages[size_t(page)];
    text->setScale(0);
    // The pop is only prepared here and starts when the fade's end hands it to the juggler. The
    // button therefore appears about 1.6 s after the page opens: 0.8 s of fade, then 0.8 s of pop.
    auto pop = std::make_shared<Tween>(text, TEXT_SECONDS, platform::gpu::Transition::EaseInOutElastic);
    pop->scaleTo(1);
    pop->onComplete([this] { nextButton->setVisible(true); });
    auto fade = std::make_shared<Tween>(flash, FADE_SECONDS, platform::gpu::Transition::Linear);
    fade->fadeTo(0);
    // Capturing pop and text keeps them ready for the second step. The text joins its layer only
    // now, so nothing of it is on the stage during the flash.
    fade->onComplete([this, text, flash, pop] {
        textLayer->addChild(text);
        flash->removeFromParent(true);
        flash_.reset();
        engine().juggler().add(pop);
    });
    engine().juggler().add(fade);
}

// With PAGES at 2, the tap at index 0 raises the index to 1 and opens that page; the tap at index
// 1 fails the test and leaves the story.
void StorySceneClipweaveView::onTapNextButton() {
    if (currentPageIndex < PAGES - 1) {
        soundManager->seRequest(SeKind::of(SeKind::Button01));
        soundManager->reset();
        openPage(++currentPageIndex);
        return;
    }
    soundManager->seRequest(SeKind::of(SeKind::Button03));
    soundManager->reset();
    hook->viewInput(StorySceneInput::of(StorySceneInput::ToTutorialStage), LATTIX_POS);
}

}  // namespace sproutfall::scene::story
