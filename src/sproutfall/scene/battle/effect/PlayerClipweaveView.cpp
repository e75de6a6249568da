/*
 * Borrows the player's animation from the gpu operator, places it on the layer once and then shows
 * the clip's current frame at each draw. run needs gpuOperator filled in, and draw needs the
 * display that run fetches.
 */
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/Player.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Animation;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(PlayerClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &PlayerClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &PlayerClipweaveView::run))

PlayerClipweaveView::PlayerClipweaveView(platform::gpu::SpritePtr layer, std::shared_ptr<PlayerPeek> peek_,
                                         std::shared_ptr<Player> player_)
    : playerLayer(std::move(layer)),
      peek(std::move(peek_)),
      player(std::move(player_)),
      clipweaveScale(player->clipweaveScale) {
    // The player holds this view as its view order: let go of him once this view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        player = nullptr;
    });
}

void PlayerClipweaveView::run() {
    auto builder = gpuOperator;
    playerDisplay = builder->getObjectAs<Animation>(CLIP_KEY);
    auto rifleman = playerDisplay;
    // The task captures its own pointers to the operator and the display, so giving the display
    // back does not depend on this view's fields still being set.
    gear.disposeTask([builder, rifleman] { builder->releaseObject(CLIP_KEY, rifleman); }, LATTIX_POS);
    playerDisplay->setVisible(true);
    playerLayer->addChild(playerDisplay);
    // Position and scale are set only here; a later change to the player's point would not move
    // the picture.
    playerDisplay->setPosition(player->point.x, player->point.y);
    playerDisplay->setScale(clipweaveScale);
}

void PlayerClipweaveView::draw() { playerDisplay->draw(peek->getCurrentFrame()); }

}  // namespace sproutfall::scene::battle::effect
