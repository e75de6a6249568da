#pragma once
// The base of the bombs and shots: small targets that belong to something else on the field, with
// no AI of their own, kept by the battle in a list beside the enemies'. Each owns its warning
// marker; its hit circle is centred on where it is drawn, (x, y + z).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemyPeek.h"
#include "sproutfall/scene/battle/enemy/SubEnemyViewOrder.h"

namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::clipweave {
class LogicClip;
}

namespace sproutfall::scene::battle::enemy {

class SubEnemy : public HitAreaObject, public SubEnemyPeek {
public:
    // Makes its marker; its own start step comes after the hit-area object's.
    SubEnemy();

    // The generator, its clip, then its kind's status.
    void run();
    void setViewOrder(std::shared_ptr<SubEnemyViewOrder> order) { subEnemyViewOrder = std::move(order); }

    // The step of one frame; every kind ends it by advancing its clip.
    virtual void update();
    // The battle takes it out in this frame.
    virtual bool isRemove();
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // Kind, state, speeds and hit-effect kind, when it starts.
    virtual void initializeStatus();
    int32_t getCurrentFrame() const override;
    virtual std::shared_ptr<clipweave::LogicClip> createLogicClip();
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;

    std::shared_ptr<SubEnemyViewOrder> subEnemyViewOrder;
    // Vertical acceleration per update.
    double speedZ = 0;
    // Along the flight angle, per update.
    double speed = 0;
    std::shared_ptr<effect::SighterEffect> sighterEffect;
    // Degrees: the spread of the flight angle.
    double randomAngle = 0;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    SubEnemyClassKind::Index kind = SubEnemyClassKind::Bomb;
    // The section last asked for.
    std::string isAnime;
    // Negative is upwards.
    double animusZ = 0;
    platform::geom::Point animusPoint;
    // Radians; pi/2 is straight towards the village.
    double angleRadian = 0;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
};

}  // namespace sproutfall::scene::battle::enemy
