#pragma once
// Draws one bomb or shot and its shadow: the picture fills the hit circle's diameter (a little more
// for shots), lifted by its height and mirrored by its facing, the shadow on the ground while the
// object casts one. It reads the object every draw; the object's commands change nothing here.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemyViewOrder.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::enemy {

class SubEnemy;
class SubEnemyPeek;

class SubEnemyClipweaveView : public lattix::core::GearHolderImpl, public SubEnemyViewOrder {
    LATTIX_GEAR_META(SubEnemyClipweaveView)
public:
    static constexpr const char* BOMB_KEY = "SubEnemy\\texture\\EnemyBomb";
    static constexpr const char* SHOT_KEY = "EnemyShot\\texture\\EnemyShotMc";
    static constexpr const char* SHADOW_KEY = "Shadow\\texture\\Shadow";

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
    double offsetScale = 1;
    std::shared_ptr<clipweave::display::Animation> subEnemyDisplay;
    std::shared_ptr<clipweave::display::Animation> shadowDisplay;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
};

}  // namespace sproutfall::scene::battle::enemy
