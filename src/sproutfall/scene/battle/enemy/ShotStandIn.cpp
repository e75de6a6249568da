/*
 * Sets a shot up once, after which each update only advances its timeline.
 */
#include "sproutfall/scene/battle/enemy/ShotStandIn.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"

namespace sproutfall::scene::battle::enemy {

void ShotStandIn::initializeStatus() {
    kind = SubEnemyClassKind::Shot;
    hitEffectKind = HitEffectKind::Armor;
    // Set once, as update does not move the shot: point.y 100 with z -40 sorts at 60.
    hitSortY = point.y + z;
}

std::shared_ptr<clipweave::LogicClip> ShotStandIn::createLogicClip() {
    return feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyShot);
}

void ShotStandIn::update() { logicClip->playhead.advanceFrame(); }

}  // namespace sproutfall::scene::battle::enemy
