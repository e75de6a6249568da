/*
 * Gives short-lived effects their shared start and per-frame step. run() fetches the services,
 * then makes the clip, draws the mirror and lets the subclass set itself up, in that order; the
 * owner's update() calls then move the effect, count its life down and advance its clip. The end
 * of the life only raises a flag, and taking the effect out is left to the owner.
 */
#include "sproutfall/scene/battle/effect/EffectObject.h"

#include <stdexcept>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"

namespace sproutfall::scene::battle::effect {

EffectObject::EffectObject() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the owner's list holds this object too.
    gear.releaseTask([this] {
        viewOrder = nullptr;
        feedbackContainer = nullptr;
        mersenne = nullptr;
    });
}

void EffectObject::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    feedbackContainer = gear.absorb<feedback::FeedbackContainer>(LATTIX_POS);
    viewOrder = gear.absorb<BattleSceneViewOrder>(LATTIX_POS);
    logicClip = createLogicClip();
    // Every effect draws its mirror, also those whose view never mirrors: a recorded seed replays
    // the same draws.
    const double r = mersenne->nextReal();
    // A draw of 0.3 gives 1; 0.5 and above gives -1.
    displayReverse = r - 0.5 < 0 ? 1 : -1;
    effectStatusSwitch();
}

void EffectObject::update() {
    commandUpdate();
    if (holdHitPoint) {
        differencePoint.x += animusPoint.x;
        differencePoint.y += animusPoint.y;
    } else {
        point.x += animusPoint.x;
        point.y += animusPoint.y;
    }
    // Decremented first, so a life of 1 ends on the first update, and so does one left at 0.
    if (--lifeCount <= 0) flagFallGround = true;
    if (logicClip) logicClip->playhead.advanceFrame();
}

EffectLayerKind::Index EffectObject::isEffectLayer() const {
    if (!effectKind) return EffectLayerKind::Normal;
    // A kind not named here goes to Event: the blasts, the flash and the ruin mark do.
    switch (*effectKind) {
        case DirectionEffectKind::RifleHit:
        case DirectionEffectKind::RifleHitBomb:
        case DirectionEffectKind::Bow:
        case DirectionEffectKind::RifleGraze: return EffectLayerKind::Normal;
        case DirectionEffectKind::Rifle:
        case DirectionEffectKind::RifleLine: return EffectLayerKind::Rifle;
        default: return EffectLayerKind::Event;
    }
}

// These three throw instead of being pure virtual, so a subclass lacking one still compiles: the
// first two fail in run(), commandUpdate() at the first update().
void EffectObject::effectStatusSwitch() { throw std::logic_error("継承してください"); }

std::shared_ptr<clipweave::LogicClip> EffectObject::createLogicClip() { throw std::logic_error("未定義"); }

void EffectObject::commandUpdate() { throw std::logic_error("継承してください"); }

}  // namespace sproutfall::scene::battle::effect
