#pragma once
// Draws a bamboo block: a flat shadow while it casts one, and its picture, mirrored by its facing,
// in a container of its own on the entity layer that also holds the arrows stuck in it. It reads
// the block every draw; the block's commands change nothing here.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::enemy {

class EnemyBlock;
class EnemyBlockPeek;

class EnemyBlockClipweaveView : public lattix::core::GearHolderImpl,
                                public EnemyBlockViewOrder,
                                public HitAreaObjectView {
public:
    static constexpr const char* BAMBOO_KEY = Resolver::EnemyBamboo;
    // Blocks stand on the ground: their shadow always shows this frame.
    static constexpr int SHADOW_FRAME = 2;

    EnemyBlockClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemyBlocklayer_,
                            std::shared_ptr<EnemyBlockPeek> peek_, std::shared_ptr<EnemyBlock> block_);

    // Fails with "未設定 " and the kind's name for a block other than bamboo.
    void run();
    void draw() override;
    void callEnemyBlockState(EnemyBlockStateKind::Index) override {}
    void callEnemyBlockAnime(const std::string&) override {}

    std::string toString() const override { return "[object EnemyBlockClipweaveView]"; }

    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr enemyBlocklayer;
    std::shared_ptr<EnemyBlockPeek> peek;
    std::shared_ptr<EnemyBlock> block;
    EnemyClassKind::Index enemyKind;
    int32_t displayReverse;
    double shadowScale;
    double enemyScale;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Animation> shadowDisplay;
    std::shared_ptr<clipweave::display::Container> enemyBlockDisplay;
};

}  // namespace sproutfall::scene::battle::enemy
