#pragma once
// Draws a tutorial scarecrow on the tutorial battle's entity layer, one frame behind its clip,
// with no shadow. Its picture is its own, not pooled, and goes with the view.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::enemy {

class TutorialEnemy;
class TutorialEnemyPeek;

class TutorialEnemyClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(TutorialEnemyClipweaveView)
public:
    // The shadow layer is taken as the other enemy views take it, and left empty.
    TutorialEnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                               std::shared_ptr<TutorialEnemyPeek> peek_, const std::shared_ptr<TutorialEnemy>& enemy_);

    void run();
    void draw();
    // The frame shown for a clip frame: the one before it, and the first for the first.
    static int32_t displayFrame(int32_t clipFrame);

    std::string toString() const override { return "[object TutorialEnemyClipweaveView]"; }

    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr enemylayer;
    std::shared_ptr<TutorialEnemyPeek> peek;
    // The scarecrow behind the peek, whose point the view reads.
    std::shared_ptr<TutorialEnemy> enemy;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    platform::gpu::SpritePtr inner;
    std::shared_ptr<clipweave::display::Container> enemyDisplay;
};

}  // namespace sproutfall::scene::battle::enemy
