#pragma once
// Draws a bamboo block: its shadow on the ground while it casts one, and its picture, scaled by
// the block's scale and mirrored by its facing, in a container of its own on the entity layer
// that also holds the arrows stuck in it. It reads the block every draw; the block's commands
// change nothing here.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockViewOrder.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBlock;
class EnemyBlockPeek;

class EnemyBlockClipweaveView : public lattix::core::GearHolderImpl,
                                public EnemyBlockViewOrder,
                                public HitAreaObjectView {
public:
    // The frame of the shadow that a block casts, whatever its height.
    static constexpr int32_t SHADOW_FRAME = 2;

    // Takes the block's look as it stands after its start; the pictures are built in run().
    EnemyBlockClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemyBlocklayer_,
                            std::shared_ptr<EnemyBlockPeek> peek_, const std::shared_ptr<EnemyBlock>& block_);

    // Fails with "未設定 " and the kind's name for a block it has no picture of.
    void run();
    void draw() override;
    void callEnemyBlockState(EnemyBlockStateKind::Index) override {}
    void callEnemyBlockAnime(const std::string&) override {}

    std::string toString() const override { return "[object EnemyBlockClipweaveView]"; }

    platform::gpu::SpritePtr enemyBlocklayer;
    std::shared_ptr<EnemyBlockPeek> peek;
    // The block behind the peek, whose fields the view reads.
    std::shared_ptr<EnemyBlock> block;
    double enemyScale;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> enemyBlockDisplay;
};

}  // namespace sproutfall::scene::battle::enemy
