/*
 * Follows one bomb or shot and switches a clip between its idle and warning sections by the height
 * it is given. Its run step fetches the shared objects and the clip, then registers the marker
 * with the scene's view order; after that, update drives the clip.
 */
#include "sproutfall/scene/battle/effect/SighterEffect.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::effect {

using util::SeKind;

SighterEffect::SighterEffect() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the object that carries it holds it too.
    gear.releaseTask([this] {
        viewOrder = nullptr;
        feedbackContainer = nullptr;
        battleScene = nullptr;
    });
}

void SighterEffect::run() {
    feedbackContainer = gear.absorb<feedback::FeedbackContainer>(LATTIX_POS);
    viewOrder = gear.absorb<BattleSceneViewOrder>(LATTIX_POS);
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::SighterEffect);
    auto order = viewOrder;
    order->addSighterEffect(sharedAs<SighterEffect>(), sharedAs<SighterEffect>());
    // The task holds its own reference to the view order, so removal does not depend on the
    // member.
    gear.disposeTask([this, order] { order->removeSighterEffect(sharedAs<SighterEffect>()); }, LATTIX_POS);
    changeAnime();
}

void SighterEffect::changeAnime() {
    if (logicClip) logicClip->playhead.gotoSection(SighterEffectKind::section(kind));
}

void SighterEffect::update(const platform::geom::Point& at, double r) {
    point.x = at.x;
    point.y = at.y;
    size = r * 2 + ADD_SIZE;
    if (at.y >= util::BattleConstant::SIGHTER_ON_Y) {
        // Refilled while in the zone. The count is 29 after a later update there, so the 30th
        // update outside finds 0 and goes idle.
        displayCount = DISPLAY_MAX_COUNT;
        if (kind != SighterEffectKind::Start) {
            battleScene->soundManager->seRequest(SeKind::of(SeKind::SetSight));
            kind = SighterEffectKind::Start;
            changeAnime();
            // Leaving here keeps the new section on its opening frame for this update.
            return;
        }
    } else if (kind == SighterEffectKind::Start && displayCount <= 0) {
        kind = SighterEffectKind::No;
        changeAnime();
        return;
    }
    --displayCount;
    if (logicClip) logicClip->playhead.advanceFrame();
}

}  // namespace sproutfall::scene::battle::effect
