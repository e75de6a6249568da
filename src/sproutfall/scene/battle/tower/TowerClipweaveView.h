#pragma once
// Draws a villager's post at its place, showing the frame its logic clip is on; the post's
// commands change nothing here.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/scene/battle/tower/TowerViewOrder.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::tower {

class Tower;
class TowerPeek;

class TowerClipweaveView : public lattix::core::GearHolderImpl, public TowerViewOrder {
    LATTIX_GEAR_META(TowerClipweaveView)
public:
    static constexpr const char* CLIP_KEY = "Tower\\texture\\TowerMc";

    TowerClipweaveView(platform::gpu::SpritePtr layer, std::shared_ptr<TowerPeek> peek_, std::shared_ptr<Tower> tower_);

    void run();
    void draw();
    void callTowerAnime(const std::string&) override {}

    std::string toString() const override { return "[object TowerClipweaveView]"; }

    platform::gpu::SpritePtr towerLayer;
    std::shared_ptr<TowerPeek> peek;
    std::shared_ptr<Tower> tower;
    double clipweaveScale;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Animation> towerDisplay;
};

}  // namespace sproutfall::scene::battle::tower
