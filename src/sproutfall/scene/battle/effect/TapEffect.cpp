/*
 * Starts the tap clip at a fixed size and life, then shows the burst through the view order until
 * it is disposed of. The clip must be created before effectStatusSwitch, because statusLoad moves
 * its playhead at once.
 */
#include "sproutfall/scene/battle/effect/TapEffect.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"

namespace sproutfall::scene::battle::effect {

void TapEffect::statusLoad(const std::string& section, int32_t life) {
    anime = section;
    size = 100;
    lifeCount = life;
    // No drift: the view places its copies once and does not move them afterwards.
    animusPoint = {0, 0};
    logicClip->playhead.gotoSection(section);
}

std::shared_ptr<clipweave::LogicClip> TapEffect::createLogicClip() {
    tapEffectLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::TapEffect);
    return tapEffectLogicClip;
}

void TapEffect::effectStatusSwitch() {
    statusLoad("tap", LIFE);
    auto order = viewOrder;
    order->addTapEffect(sharedAs<TapEffect>(), sharedAs<TapEffect>());
    // Dispose tasks run before the release tasks let go of the view order.
    gear.disposeTask([this, order] { order->removeTapEffect(sharedAs<TapEffect>()); }, LATTIX_POS);
}

}  // namespace sproutfall::scene::battle::effect
