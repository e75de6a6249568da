#pragma once
// Draws one bomb or shot and its shadow: the picture fills the hit circle's diameter (1.36 times
// that for shots), lifted by its height and mirrored by its facing, and the shadow on the ground
// while the object casts one. It reads the object every draw; its commands change nothing here.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemyViewOrder.h"

namespace sproutfall::clipweave::display {
class Animation;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::enemy {

class SubEnemy;
class SubEnemyPeek;

class SubEnemyClipweaveView : public lattix::core::GearHolderImpl, public SubEnemyViewOrder {
    LATTIX_GEAR_META(SubEnemyClipweaveView)
public:
    // The battle view passes its bomb layer for both layers.
    SubEnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr bombLayer_,
                          std::shared_ptr<SubEnemyPeek> peek_, std::shared_ptr<SubEnemy> subEnemy_);

    void run();
    void draw();
    void callSubEnemyAnime(const std::string&) override {}

    std::string toString() const override { return "[object SubEnemyClipweaveView]"; }

    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr bombLayer;
    std::shared_ptr<SubEnemyPeek> peek;
    std::shared_ptr<SubEnemy> subEnemy;
    SubEnemyClassKind::Index subEnemyKind;
    int32_t displayReverse;
    // The picture is drawn this much larger than the hit circle.
    double offsetScale = 1;
    std::shared_ptr<clipweave::display::Animation> subEnemyDisplay;
    std::shared_ptr<clipweave::display::Animation> shadowDisplay;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
};

}  // namespace sproutfall::scene::battle::enemy
