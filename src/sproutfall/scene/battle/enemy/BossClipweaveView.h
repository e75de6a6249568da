#pragma once
// Draws a boss: its shadow on the ground, smaller and fainter the higher the boss is, and its
// body as authored, lifted by its height, in a container of its own on the entity layer that also
// holds the arrows stuck in it. It reads the boss every draw; the boss's commands change nothing
// here.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/enemy/BossViewOrder.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

namespace sproutfall::scene::battle::enemy {

class Boss;
class BossPeek;

class BossClipweaveView : public lattix::core::GearHolderImpl, public BossViewOrder, public HitAreaObjectView {
    LATTIX_GEAR_META(BossClipweaveView)
public:
    // Takes the boss's look as it stands after its start; the pictures are built in run().
    BossClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                      std::shared_ptr<BossPeek> peek_, const std::shared_ptr<Boss>& boss_);

    // Fails with "未設定 " and the kind's name for a boss it has no picture of.
    void run();
    void draw() override;
    void callBossAnime(const std::string&) override {}

    std::string toString() const override { return "[object BossClipweaveView]"; }

    platform::gpu::SpritePtr enemylayer;
    std::shared_ptr<BossPeek> peek;
    // The boss behind the peek, whose fields the view reads.
    std::shared_ptr<Boss> boss;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> enemyDisplay;
};

}  // namespace sproutfall::scene::battle::enemy
