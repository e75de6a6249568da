#pragma once
// The base of everything an attack can hit (walking enemies, bombs and shots, bamboo blocks,
// bosses, the scarecrow): one hit circle, the depth by which hits are ordered, the hit effects a
// hit leaves (a graze or an arrow held on the target moves with it), and the counting of kills
// for the challenges and the endless score. What a hit does is each kind's own.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitEffectKind.h"

namespace sproutfall::feedback {
class FeedbackContainer;
}

namespace sproutfall::scene::battle {

class BattleSceneParent;
namespace attack {
class AttackArea;
}

namespace enemy {

class HitAreaObject : public Entity {
public:
    // The held hit effects a target can carry at once; one more is the slot list's overflow error.
    static constexpr int32_t EFFECT_OBJECT_MAX_NUM = 50;

    // Wired by hand: its own start step comes first, each kind adds its own after it.
    HitAreaObject();

    void setAllExplosionDamage() { allExplosionDamage = true; }
    // The first start step: the battle context, the clip holder and the list of held effects.
    void runHitAreaObject();
    // Whether the attack may hit this target as it stands now.
    virtual bool isHitValid(const std::shared_ptr<attack::AttackArea>& area);
    // Takes where the attack's last hit test struck (and a line's angle) for the next hit effect.
    void getHitEffectData(const attack::AttackArea& area);
    // The hit circle's centre as drawn: point plus the hit offset, with the height added to y.
    platform::geom::Point getHitAreaPoint() const { return {point.x + hitPoint.x, point.y + hitPoint.y + z}; }
    // One kill of the kind: its challenge counter and, in the endless stages, the score and the
    // kill count.
    void enemyDeadNumberCalc(EnemyClassKind::Index kind);
    // The hit effect this target's kind of target and the attack's look call for, if any.
    void callHitEffect(const attack::AttackArea& area);
    void callDirectionEffect(effect::DirectionEffectKind::Index kind, bool hold);
    // Ends every held effect at once and empties the list (the target dies or retires).
    void calcEffectRemove();
    // Moves every live held effect with the target and lets go of the ones that have ended.
    void calcEffectHoldPoint();
    // Applies the hit; true when it counts as a kill for the combo.
    virtual bool calcDamage(const std::shared_ptr<attack::AttackArea>& area);

    double hitR = 0;
    // From point to the hit circle's centre, on the ground.
    platform::geom::Point hitPoint;
    // The attack pass takes hit targets greatest first (nearest the village first).
    double hitSortY = 0;
    // Where the next hit effect goes: the attack's offset from the centre, or, for an effect that
    // is not held, the absolute hit centre.
    platform::geom::Point hitEffectPoint;
    // Radians; the last line attack's.
    double hitEffectAngle = 0;
    HitEffectKind::Index hitEffectKind = HitEffectKind::Enemy;
    // The shadow's scale is hitR x shadowScale / 100.
    double shadowScale = 0;
    // Shared with the battle's effect list; an effect the battle had no room for stays here
    // until the target dies.
    context::LoopVector<effect::EffectObject> effectObjectList;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    std::shared_ptr<BattleSceneParent> battleScene;
    // A penetrating blast touched this target.
    bool allExplosionDamage = false;
};

}  // namespace enemy
}  // namespace sproutfall::scene::battle
