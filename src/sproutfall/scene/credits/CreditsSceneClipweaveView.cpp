/*
 * Builds the credits screen and reports the wish to leave it. The run handler creates the clip,
 * the back-key handler and the picture, and registers a dispose task beside each thing that must
 * be undone. The back button and the back key meet in onClickBackButton, which plays a sound and
 * sends BackScene through the hook.
 */
#include "sproutfall/scene/credits/CreditsSceneClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/MouseEvent.h"
#include "sproutfall/scene/credits/CreditsImage.h"
#include "sproutfall/scene/credits/CreditsSceneInput.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::credits {

using lattix::core::GearDispatcherKind;
using platform::classic::MouseEvent;
using platform::classic::MovieClip;
using util::SeKind;

LATTIX_GEAR_META_TABLE(CreditsSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &CreditsSceneClipweaveView::run))

void CreditsSceneClipweaveView::run() {
    sceneClip = ui::EmbeddedClips::create(SCREEN_CLIP);
    backKeyAction = std::make_shared<device::BackKeyAction>([this] { onClickBackButton(); });
    gear.disposeTask([this] { backKeyAction->dispose(); }, LATTIX_POS);
    soundManager = std::make_shared<util::SoundManager>();
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);

    auto back = std::static_pointer_cast<MovieClip>(sceneClip->child<MovieClip>("backButton").shared_from_this());
    const auto id = back->addEventListener(MouseEvent::CLICK, [this](auto&) { onClickBackButton(); });
    // Captures the button and listener id by value, so removal does not depend on sceneClip.
    gear.disposeTask([back, id] { back->removeEventListener(MouseEvent::CLICK, id); }, LATTIX_POS);

    flashLayer->addChild(sceneClip);
    // The temporary CreditsImage lives until this statement ends, long enough for its bitmap
    // reference to be read.
    auto picture = platform::classic::Bitmap::create(CreditsImage().bitmap(), true);
    picture->setPosition(IMAGE_X, IMAGE_Y);
    // Index 0 puts the picture behind the screen clip added above; a plain addChild would cover
    // the back button.
    flashLayer->addChildAt(picture, 0);
    auto classic = flashLayer;
    gear.disposeTask([classic] { classic->removeChildren(); }, LATTIX_POS);
}

void CreditsSceneClipweaveView::onClickBackButton() {
    soundManager->seRequest(SeKind::of(SeKind::SysCance));
    // Calls the manager's own reset and keeps the pointer, unlike soundManager.reset() in the
    // dispose task, which drops it.
    soundManager->reset();
    hook->viewInput(CreditsSceneInput::of(CreditsSceneInput::BackScene), LATTIX_POS);
}

}  // namespace sproutfall::scene::credits
