#pragma once
// The bamboo block: it grows out of the ground for ten frames and then stands, stopping every
// line attack at itself so that nothing farther up the field along the line is hit. Rifle shots
// and arrows only shake it; any blast breaks it at once. It never attacks, and a standing block
// retires by itself when a new wave starts, or in the endless stages after 100 frames.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/clipweave/GeometricTransform.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockAnimeKind.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockStateKind.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/enemy/_EnemyBlockLogicClip/EnemyBlockLogicClip.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBlock : public HitAreaObject, public EnemyBlockPeek {
public:
    // A marker's scale of 1 stands for a radius of this, before the block's own scale.
    static const double SCALE_TO_R_RATE;

    // Its place, facing and cut-in from the plan; wired by hand, its start after the target's.
    explicit EnemyBlock(const std::shared_ptr<stage::EnemyPlan>& plan);

    // The second start step: its numbers, its clip and first hit circle, and its place.
    void run();
    int32_t getCurrentFrame() const override;
    void setViewOrder(std::shared_ptr<EnemyBlockViewOrder> order) { enemyViewOrder = std::move(order); }
    // The step of one frame; the battle calls it once a frame.
    virtual void update();
    // Only a standing block takes hits or stops shots.
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // A blast breaks it (a kill); a line shakes it.
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;
    // The frame after the blast: the broken pose begins.
    virtual void checkThisCorpse();
    virtual void checkThisRetire();
    // Counts its time standing in an endless stage down, retiring it when the time is spent.
    virtual void checkThisRetireEndless();

    void changeAnime(EnemyBlockAnimeKind::Index animeKind);
    void markerUpdate();
    // Sets its x from the plan's so that its hit circle lies between the side walls, facing
    // either way, and its y from the plan's, no smaller than its radius.
    void placeInsideWalls();

    EnemyBlockStateKind::Index state = EnemyBlockStateKind::Appearance;
    EnemyClassKind::Index kind = EnemyClassKind::Bamboo;
    // The scale of its clip and of its hit circle.
    double enemyScale = 0.8;
    // The blast radius its flying part is thrown with.
    double explosionR = 0;
    platform::geom::Point partPoint;
    int32_t partCount = 0;
    double partSize = 0;
    double partWeight = 0;
    // Frames of the appearance, of the retire pose and of the broken pose.
    int32_t appearanceCount = 0;
    int32_t retireCount = 0;
    int32_t corpseCount = 0;
    // Frames it may stand in an endless stage.
    int32_t endlessLifeCount;
    // From the plan.
    platform::geom::Point appearancePoint;
    bool cutinType;
    std::shared_ptr<_EnemyBlockLogicClip::EnemyBlockLogicClip> logicClip;
    clipweave::GeometricTransform markerBody;
    // The section now playing.
    std::string isAnime;
    std::shared_ptr<EnemyBlockViewOrder> enemyViewOrder;

private:
    void setState(EnemyBlockStateKind::Index next);
};

}  // namespace sproutfall::scene::battle::enemy
