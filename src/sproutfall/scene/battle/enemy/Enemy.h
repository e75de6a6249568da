#pragma once
// The base of the walking vegetables, built from a spawn plan: the per-frame step in its fixed
// order (its own velocity with a short speed ramp and friction, the side walls narrowed by the
// bumper towards the village, the back wall), the body's and the bomb's hit circles read every
// frame from two markers of its animation, knock-back and stun on a body hit, the reaction to a
// hit on its bomb, the stand at the defence line with the throw, and death. Each kind adds its
// parameters, an AI of state objects and its hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geom/Point.h"
#include "sproutfall/clipweave/GeometricTransform.h"
#include "sproutfall/scene/battle/enemy/EnemyAnimeKind.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/EnemyCreateInstance.h"
#include "sproutfall/scene/battle/enemy/EnemyPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyStateKind.h"
#include "sproutfall/scene/battle/enemy/EnemyViewOrder.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"

namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::clipweave {
class LogicClip;
}

namespace sproutfall::scene::battle::enemy {

class EnemyBomb;

class Enemy : public HitAreaObject, public EnemyPeek {
public:
    // A marker's scale of 1 stands for a radius of this.
    static const double SCALE_TO_R_RATE;
    // Where the movement ramp starts.
    static const double MIN_SPEED_RATE;
    // The share of the velocity applied to the position each frame.
    static const double FRICTION;
    // The crowd slow-down of a knocked-back enemy, per overlapping neighbour.
    static const double NURURI_SLOW_DOWN;
    // The push below which a knock-back may end.
    static const double STATE_DAMAGE_UNLOCK_SPEED_RATE;
    // Speed gained per endless kill.
    static const double ENDLESS_STAGE_HUNT_SPEED_RATE;
    // Where the bumper begins (the player's y less the bumper's height), and how fast the side
    // walls close in below it.
    static const double BUMPER_Y;
    static const double BUMPER_SLOPE;

    explicit Enemy(const std::shared_ptr<stage::EnemyPlan>& plan);

    // The second start step: parameters, clip, first markers and placement.
    void run();
    // The step of one frame; the battle calls it once a frame for every listed enemy.
    virtual void update();
    int32_t getCurrentFrame() const override;
    void setViewOrder(std::shared_ptr<EnemyViewOrder> order) { enemyViewOrder = std::move(order); }
    void getBomb(std::shared_ptr<EnemyBomb> bomb) { possessionBomb = std::move(bomb); }
    void enemyCreateInstanceEnd() { createInstans = EnemyCreateInstance::No; }
    // One overlapping neighbour's worth of the crowd slow-down.
    void calcIsNururi() {
        animusPoint.x *= NURURI_SLOW_DOWN;
        animusPoint.y *= NURURI_SLOW_DOWN;
    }
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // A hit on the body; it never counts as a kill.
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;
    // A villager post may aim only at an enemy that walks or staggers.
    bool checkTowerValidStatus() const { return state == EnemyStateKind::Normal || state == EnemyStateKind::Damage; }
    // The death, once its bomb has gone off or it was struck after its throw.
    virtual void checkThisRemove();

    // The kinds' hooks.
    virtual void startAiState();
    virtual void resetDamage();
    virtual void initializeStatus();
    virtual std::shared_ptr<clipweave::LogicClip> createLogicClip();
    virtual void commandWall();
    virtual void commandThrow();
    virtual void commandNormal();
    virtual void commandDead();
    virtual void commandDamage();
    virtual std::string commandChangeAnime(const std::string& section);
    virtual void commandBombConfirmation();
    virtual void commandAgger();
    virtual void calcGravity();

    // For the kinds and their AI states.
    // Plays the pose's section (or the kind's variant of it) from its start, unless it is the one
    // playing and no restart is asked for.
    void changeAnime(EnemyAnimeKind::Index kind, bool restart);
    // The base direction turned by up to the range either way (one draw).
    double calcWalkAngleRadian(double range);
    // The walking direction of an angle, never up the field.
    void calcWalkAnglePoint(double angle);
    // The walking velocity; unless manual, the chance to turn back towards the middle.
    void calcAnimusPoint();
    // Always one draw; turns back an enemy heading outwards in the outer half, by its chance.
    void calcAvoidWallRate();
    void calcAnglReverse();
    void markerUpdate();
    // False while it falls in, explodes, lies dead or is being removed.
    bool checkValidStatus() const;
    // How far the side walls stand in at the enemy's depth.
    double addBumper() const;

    // Per-kind parameters (initializeStatus).
    EnemyClassKind::Index kind;
    double enemyScale = 1;
    double explosionR = 0;
    int32_t attainFrame = 0;
    // From the shoot pose to the throw; the start adds attainFrame, so that it holds the step of
    // the throw.
    int32_t shootFrame = 0;
    // Radians; 0 heads to +x, pi/2 straight down the field.
    double walkAngleRadian = 0;
    double basicSpeed = 0;
    // Guard layers on the bomb: while above 0 a hit on the bomb does not kill.
    int32_t enemyStamina = 0;
    double avoidWallRate = 0;
    // Each damage step keeps 0.7 x this of the push.
    double antiKnockBack = 1;
    // Stun worn off per damage step.
    int32_t antiBind = 0;
    platform::geom::Point partPoint;
    int32_t partCount = 0;
    double partSize = 0;
    double partWeight = 0;
    // Frames the corpse lies; 0 removes the enemy at its death.
    int32_t corpseCount = 0;
    // The walls and the defence line do not apply.
    bool wallThrough = false;
    // Where things the enemy creates start (x offset and height).
    platform::geom::Point createInstansPoint;

    // From the plan.
    platform::geom::Point appearancePoint;
    bool manualType;
    double manualSpeed;
    double manualWalkAngleRadian;
    bool cutinType;
    // It carries the last bomb: its kind's "Last" picture where there is one, and a bomb that
    // clears the screen.
    bool allExplosionBomb;

    EnemyStateKind::Index state = EnemyStateKind::Normal;
    // The section now playing.
    std::string isAnime;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    // The clip's two marker layers, found once.
    const std::vector<std::shared_ptr<clipweave::GeometricTransform>>* bodyFrames = nullptr;
    const std::vector<std::shared_ptr<clipweave::GeometricTransform>>* bombFrames = nullptr;
    clipweave::GeometricTransform markerBody;
    clipweave::GeometricTransform markerBomb;
    // The bomb marker's position, the height included.
    platform::geom::Point bombPoint;
    double bombR = 0;
    // Its own velocity: walking, knock-back and the push of its death.
    platform::geom::Point animusPoint;
    double animusZ = 0;
    // What the current frame moves it by.
    platform::geom::Point externalPoint;
    // (cos, |sin|) of the walking angle: never up the field.
    platform::geom::Point walkAnglePoint;
    double basicAngle = 0;
    double speedRate = 0;
    // It stays staggered while this is above 0.
    int32_t bindCount = 0;
    int32_t attainCount = 0;
    // Frames left in which a bullet on its bomb earns the quick-kill bonus.
    int32_t onceBonusCount = 0;
    std::shared_ptr<EnemyBomb> possessionBomb;
    EnemyCreateInstance::Index createInstans = EnemyCreateInstance::No;
    std::shared_ptr<EnemyViewOrder> enemyViewOrder;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;

private:
    void calcWall();
    void calcAttain();
    void progressStateAttain();
    void calcStateDamage();
    void calcStateCorpse();
    void bombConfirmation();
    void checkEffectOnce();
};

}  // namespace sproutfall::scene::battle::enemy
