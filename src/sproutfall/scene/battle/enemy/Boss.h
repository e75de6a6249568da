#pragma once
// The base of the bosses: a target that falls onto the field, walks between the side walls and
// never above y 200, is hurt only by blasts (one stamina point each, then a short window in which
// further blasts do nothing), keeps the boss gauge in step with its stamina, asks the battle for
// its shots one request at a time, and, its stamina spent, lies as a corpse before it sets off
// the finale that wins the battle. What a boss does between its landing and its death is its
// class's, through the hooks below.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/clipweave/GeometricTransform.h"
#include "sproutfall/scene/battle/enemy/BossAnimeKind.h"
#include "sproutfall/scene/battle/enemy/BossCreateInstance.h"
#include "sproutfall/scene/battle/enemy/BossPeek.h"
#include "sproutfall/scene/battle/enemy/BossStateKind.h"
#include "sproutfall/scene/battle/enemy/BossViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"

namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::clipweave {
class LogicClip;
}

namespace sproutfall::scene::battle::enemy {

class Boss : public HitAreaObject, public BossPeek {
public:
    // A marker's scale of 1 stands for a radius of this.
    static const double SCALE_TO_R_RATE;
    // The share of the wished displacement applied to the position each frame.
    static const double FRICTION;

    // Wired by hand, its start after the target's.
    Boss();

    // The second start step: the class's numbers, its clip and first hit circle, the rest at rest.
    void run();
    int32_t getCurrentFrame() const override;
    void setViewOrder(std::shared_ptr<BossViewOrder> order) { bossViewOrder = std::move(order); }
    // The step of one frame; the battle calls it once a frame.
    virtual void update();
    // The spawner has finished the running formation.
    virtual void formationStop() { formationFlag = false; }
    // Nothing reaches it while it falls in or after its death.
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // A blast costs one stamina point unless one already hurts it; a line only shows its hit.
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;
    // The death, in the frame its stamina ran out: the screenshot, the corpse pose.
    virtual void checkThisRemove();
    void bossCreateInstanceEnd() { createInstans = BossCreateInstance::No; }

    // The boss class's hooks.
    virtual void startAiState();
    virtual void resetDamage();
    virtual void initializeStatus();
    virtual std::shared_ptr<clipweave::LogicClip> createLogicClip();
    virtual void commandWall();
    virtual void commandNormal();
    virtual void commandDead();
    virtual void commandDamage();
    virtual std::string commandChangeAnime(const std::string& section);
    virtual void commandBomb();
    virtual void calcGravity();

    // For the boss class and its AI states.
    // Plays the pose's section from its start, unless it is the one playing and no restart is
    // forced.
    void changeAnime(BossAnimeKind::Index kind, bool force);
    // Turns the walking angle by up to the rotation either way (one draw); the new angle.
    double calcWalkAngleRadian(double rotation);
    void calcWalkAnglePoint(double angle);
    // The walking velocity; a walk heading away from the middle is turned towards it by the
    // chance (always one draw).
    void calcAnimusPoint();
    void markerUpdate();

    BossStateKind::Index state = BossStateKind::Appearance;
    EnemyClassKind::Index kind = EnemyClassKind::Romanesca;
    // Hits still needed; it dies at 0.
    int32_t bossStamina = 0;
    // Frames left in the damage window, and its length.
    int32_t damageCount = 0;
    int32_t damageCountMax = 0;
    // Frames of the corpse pose before the finale.
    int32_t corpseCount = 0;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    clipweave::GeometricTransform markerBody;
    // The section now playing.
    std::string isAnime;
    // The wished displacement per frame, set by the AI and never decayed here.
    platform::geom::Point animusPoint;
    // What the current frame moves it by.
    platform::geom::Point externalPoint;
    double animusZ = 0;
    // Radians; 0 heads right, pi/2 down the field.
    double basicAngle = 0;
    platform::geom::Point walkAnglePoint;
    double basicSpeed = 0;
    // The chance that a walk heading away from the middle is turned towards it.
    double avoidWallRate = 0;
    // No smaller y than this.
    double appearanceY = 200;
    // The formation it chose is running in the spawner.
    bool formationFlag = false;
    // The landing plays the boss's cut-in.
    bool cutinType = false;
    BossCreateInstance::Index createInstans = BossCreateInstance::No;
    // Where its shots start: x from its x, y as the shot's height.
    platform::geom::Point createInstansPoint;
    // Radians: the next shot's direction.
    double attackAngle = 0;
    double attackHitR = 0;
    double attackSpeed = 0;
    // From its point to its flying parts and its stain.
    platform::geom::Point partPoint;
    int32_t partCount = 0;
    double partSize = 0;
    double partWeight = 0;
    std::shared_ptr<BossViewOrder> bossViewOrder;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;

private:
    void calcWall();
    void calcStateDamage();
    void calcStateCorpse();
};

}  // namespace sproutfall::scene::battle::enemy
