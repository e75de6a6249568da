/*
 * Carries out the passes over shots and effects that need the full entity types, acting on the
 * scene given at construction. Effects go through the scene's createEffectObject, and ended shots
 * leave through remove, which takes them from list and tree together.
 */
#include "sproutfall/scene/battle/BattleListPasses.h"

#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"

namespace sproutfall::scene::battle {

using platform::geom::Point;

void BattleListPasses::createKeptEffects() const {
    // By position: an effect queued while the queue is served is created in the same pass. The
    // queue keeps its storage from frame to frame.
    for (size_t i = 0; i < scene.effectKeepList.size(); ++i) {
        // Holds its own copy of the element, since creating the effect may append to the queue
        // while it is in use.
        auto effect = scene.effectKeepList[i];
        scene.createEffectObject(effect);
    }
    scene.effectKeepList.clear();
}

void BattleListPasses::endShots(
    context::LoopVector<attack::Bullet>& shots,
    const std::function<void(const std::shared_ptr<attack::Bullet>&)>& beforeRemoval) const {
    shots.loop([this, &shots, &beforeRemoval](const std::shared_ptr<attack::Bullet>& shot) {
        shot->checkHitRemove();
        if (shot->needRemove()) {
            // An empty function would throw if called, hence the test. The shot is still in its
            // list and in the tree at this point.
            if (beforeRemoval) beforeRemoval(shot);
            remove(shots, shot);
        }
        shot->disappearProgress();
    });
}

void BattleListPasses::drawRifleLine(const attack::AttackArea& area) const {
    if (area.attackDisplayKind != attack::AttackDisplayKind::Laser) return;
    scene.createEffectObject(std::make_shared<effect::DirectionEffect>(
        effect::DirectionEffectKind::RifleLine, Point{area.rifleLinePoint}, area.rifleLineAngle, false, Point{0, 0}));
}

}  // namespace sproutfall::scene::battle
