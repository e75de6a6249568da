/*
 * Launches a debris piece with random values and moves it on. effectStatusSwitch draws its look,
 * size, heading, rise and spin from one generator and hands the piece to the view order;
 * commandUpdate then adds spin and gravity on each update.
 */
#include "sproutfall/scene/battle/effect/EffectPart.h"

#include <cmath>
#include <numbers>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"

namespace sproutfall::scene::battle::effect {

std::shared_ptr<clipweave::LogicClip> EffectPart::createLogicClip() {
    directionEffectLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EffectEtc);
    return directionEffectLogicClip;
}

void EffectPart::effectStatusSwitch() {
    auto& mt = *mersenne;
    effectKind = DirectionEffectKind::BgPart;
    lifeCount = LIFE;
    anime = mt.nextReal() < 0.5 ? "bgPart1" : "bgPart2";
    size = 50 + 50 * mt.nextReal();
    // The draws share one generator, so their order decides which piece a given seed produces.
    angle += std::numbers::pi / 2 * mt.nextReal();
    animusPoint = {std::cos(angle) * 3, std::sin(angle) * 3};
    animusZ = -5 - 5 * mt.nextReal();
    // The spin lies within 20 degrees either way per update: a draw of 0.75 gives +10 degrees.
    rotation = 20 * std::numbers::pi / 180 * (2 * mt.nextReal() - 1);
    auto order = viewOrder;
    order->addEventEffect(sharedAs<EffectPart>(), sharedAs<EffectPart>());
    // Dispose tasks run before the release tasks let go of the view order.
    gear.disposeTask([this, order] { order->removeEventEffect(sharedAs<EffectPart>()); }, LATTIX_POS);
    logicClip->playhead.gotoSection(anime);
}

void EffectPart::commandUpdate() {
    angle += rotation;
    animusZ += EFFECT_PART_GRAVITY;
    z += animusZ;
}

}  // namespace sproutfall::scene::battle::effect
