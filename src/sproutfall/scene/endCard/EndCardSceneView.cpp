/*
 * Plays the end card on screen and turns a finished touch into an input for the logic scene.
 * changeMC supplies the card, draw advances it one frame at a time, and touchEnded checks the same
 * playhead to decide whether a touch counts. What run and changeMC set up is paired with dispose
 * tasks on the gear, which undo it when the scene goes.
 */
#include "sproutfall/scene/endCard/EndCardSceneView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/gpu/TouchEvent.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/scene/endCard/EndCardScene.h"
#include "sproutfall/scene/endCard/EndCardSceneInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::endCard {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(EndCardSceneView, clipweaveView::ClipweaveViewScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &EndCardSceneView::run),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &EndCardSceneView::draw))

void EndCardSceneView::run() {
    backKeyAction = std::make_shared<device::BackKeyAction>();
    gear.disposeTask([this] { backKeyAction->dispose(); }, LATTIX_POS);

    auto stage = util::PlatformContext::runtime().rendra().stagePtr();
    // The listener sits on the stage, which can outlive this view, so it holds the view weakly and
    // does nothing once the view is gone.
    std::weak_ptr<EndCardSceneView> self = sharedAs<EndCardSceneView>();
    platform::gpu::Stage* touched = stage.get();
    const auto id =
        stage->addEventListener(platform::gpu::TouchEvent::TOUCH, [self, touched](platform::runtime::Event& e) {
            auto s = self.lock();
            auto& touch = static_cast<platform::gpu::TouchEvent&>(e);
            if (s && touch.getTouch(*touched, platform::gpu::TouchPhase::Ended)) s->touchEnded();
        });
    // Held weakly so that the dispose task does not keep the stage alive.
    std::weak_ptr<platform::gpu::Stage> weakStage = stage;
    gear.disposeTask(
        [weakStage, id] {
            if (auto st = weakStage.lock()) st->removeEventListener(platform::gpu::TouchEvent::TOUCH, id);
        },
        LATTIX_POS);
}

void EndCardSceneView::changeMC(const lattix::util::EnumValue& stage) {
    const bool stage20 = stageSelect::SelectStage::indexOf(stage) == stageSelect::SelectStage::Stage20Scene;
    card = ui::EmbeddedClips::create(stage20 ? STAGE20_CARD : OTHER_CARD);
    flashLayer->addChild(card);
    // The task keeps its own pointer to this clip, so it removes the right one whatever card
    // points to later.
    auto shown = card;
    gear.disposeTask([shown] { shown->removeFromParent(); }, LATTIX_POS);
    // Half the excess over 480 x 800 goes off each side: a card 520 wide gets x = -20, and one 400
    // wide gets x = 40.
    card->setPosition(-(card->width() - 480) / 2, -(card->height() - 800) / 2);
}

void EndCardSceneView::draw() {
    // The test comes before the increment, so a playhead of 45 still moves to 46, and that frame
    // is held. Until changeMC has set a card, the playhead stays at 0.
    if (playhead > EndCardScene::END_CARD_WAIT || !card) return;
    ++playhead;
    card->gotoAndStop(playhead);
}

void EndCardSceneView::touchEnded() {
    // A touch at frame 44 is dropped, not kept for later; one at frame 45 counts.
    if (playhead < EndCardScene::END_CARD_WAIT) return;
    hook->viewInput(EndCardSceneInput::of(EndCardSceneInput::MouseDown), LATTIX_POS);
}

}  // namespace sproutfall::scene::endCard
