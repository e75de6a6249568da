#pragma once
// Draws a boss: its shadow on the ground (smaller and fainter the higher it is) and its body as
// authored, lifted by its height, in a container of its own on the entity layer that also holds
// the arrows stuck in it. It reads the boss every draw; the boss's commands change nothing here.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/scene/battle/enemy/BossViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::enemy {

class Boss;
class BossPeek;

class BossClipweaveView : public lattix::core::GearHolderImpl, public BossViewOrder, public HitAreaObjectView {
    LATTIX_GEAR_META(BossClipweaveView)
public:
    static constexpr const char* ROMANESCA_KEY = Resolver::BossRomanesca;

    BossClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                      std::shared_ptr<BossPeek> peek_, std::shared_ptr<Boss> boss_);

    // Fails with "未設定 " and the kind's name for a boss other than the Romanesca.
    void run();
    void draw() override;
    void callBossAnime(const std::string&) override {}

    std::string toString() const override { return "[object BossClipweaveView]"; }

    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr enemylayer;
    std::shared_ptr<BossPeek> peek;
    std::shared_ptr<Boss> boss;
    EnemyClassKind::Index enemyKind;
    int32_t displayReverse;
    double shadowScale;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Animation> shadowDisplay;
    std::shared_ptr<clipweave::display::Container> enemyDisplay;
};

}  // namespace sproutfall::scene::battle::enemy
