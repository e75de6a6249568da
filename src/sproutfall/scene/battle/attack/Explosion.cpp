/*
 * Carries a blast from its set-up through its live phase to its removal. setUp() builds the clip
 * and the attack area, and move() and checkHitRemove() use them unguarded, so it must run before
 * either. The phase goes one way, from Normal to Disappear, when the attack area has no life left;
 * from then on disappearProgress() counts towards the limit that needRemove() tests.
 */
#include "sproutfall/scene/battle/attack/Explosion.h"

#include <optional>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::attack {

Explosion::Explosion(std::shared_ptr<ExplosionSetup> setup_, const platform::geom::Point& centre)
    : setup(std::move(setup_)) {
    point = centre;
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { setUp(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] {
        feedbackContainer = nullptr;
        battleScene = nullptr;
        viewOrder = nullptr;
    });
}

void Explosion::setUp() {
    feedbackContainer = gear.absorb<feedback::FeedbackContainer>(LATTIX_POS);
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    viewOrder = gear.absorb<BattleSceneViewOrder>(LATTIX_POS);
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EffectExplosion);
    const ExplosionSetup& s = *setup;
    // Every explosion damages every target it touches that accepts it.
    attackArea = std::make_shared<AttackArea>(s.shape, AttackDisplayKind::NormalExplosion, s.hitSeKind,
                                              s.knockBackPower, s.bindPower, 0, s.backRevisionRate, std::nullopt,
                                              s.lifeMax, s.canBombPoint, s.antiStick, s.penetrationExplosion);
    phase = ExplosionPhase::Normal;
    auto self = sharedAs<Explosion>();
    viewOrder->addExplosion(self, setup);
    auto view = viewOrder;
    // The task is stored in this object's own gear, so a strong pointer in it would keep the
    // explosion alive through itself. The view is captured as a copy because the release task
    // clears the viewOrder member.
    std::weak_ptr<Explosion> weakSelf = self;
    gear.disposeTask(
        [view, weakSelf] {
            if (auto explosion = weakSelf.lock()) view->removeExplosion(explosion);
        },
        LATTIX_POS);
    // The area is placed once, here; move() advances only the clip, as the centre stays put.
    attackArea->move(point);
    battleScene->soundManager->seRequest(s.seKind);
    logicClip->playhead.gotoSection(s.displayKind == ExplosionDisplayKind::No ? "non" : "explosion");
}

// Answers 1 until the set-up has fetched the clip.
int32_t Explosion::getCurrentFrame() const { return logicClip ? logicClip->playhead.currentFrame : 1; }

void Explosion::move() { logicClip->playhead.advanceFrame(); }

void Explosion::checkHitRemove() {
    if (phase == ExplosionPhase::Disappear) return;
    if (!attackArea->isRestLifeCount()) phase = ExplosionPhase::Disappear;
}

// Calls made while the blast is still live do not count, so the lingering time starts at the phase
// change.
void Explosion::disappearProgress() {
    if (phase == ExplosionPhase::Disappear) ++disappearCount;
}

// With a disappearCountMax of 30, this turns true after the 30th counted call of
// disappearProgress(); with 0 it would be true as soon as the phase changes.
bool Explosion::needRemove() {
    return phase == ExplosionPhase::Disappear && setup->disappearCountMax <= disappearCount;
}

}  // namespace sproutfall::scene::battle::attack
