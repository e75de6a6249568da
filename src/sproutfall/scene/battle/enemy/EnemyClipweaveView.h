#pragma once
// Draws one walking enemy: its shadow on the ground, and its body lifted by its height and
// mirrored by its facing, in a container of its own on the entity layer that also holds the
// arrows stuck in it. It reads the enemy every draw; the enemy's commands change nothing here.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/EnemyViewOrder.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

namespace sproutfall::scene::battle::enemy {

class Enemy;
class EnemyPeek;

class EnemyClipweaveView : public lattix::core::GearHolderImpl, public EnemyViewOrder, public HitAreaObjectView {
public:
    // Takes the enemy's look as it stands after its start; the pictures are built in run().
    EnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                       std::shared_ptr<EnemyPeek> peek_, const std::shared_ptr<Enemy>& enemy_);

    void run();
    void draw() override;
    void callEnemyState(EnemyStateKind::Index) override {}
    void callEnemyAnime(const std::string&) override {}

    // The body's atlas key: the kind's, or its "Last" picture for the last enemy of a kind that
    // has one; the same key its logic clip is made from.
    static const char* bodyKey(EnemyClassKind::Index kind, bool allExplosionBomb);
    // The shadow's frame at a height: 6 on the ground, one more for each further 110 up, 11 at
    // most.
    static int32_t shadowFrame(double z);

    std::string toString() const override { return "[object EnemyClipweaveView]"; }

    platform::gpu::SpritePtr enemylayer;
    std::shared_ptr<EnemyPeek> peek;
    // The enemy behind the peek, whose fields the view reads.
    std::shared_ptr<Enemy> enemy;
    double enemyScale;
    bool allExplosionBomb;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> enemyDisplay;
};

}  // namespace sproutfall::scene::battle::enemy
