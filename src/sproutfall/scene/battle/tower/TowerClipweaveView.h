#pragma once
// A villager post on the battle view's line-of-fire layer: the post's pooled clip at its point,
// showing the frame the post's logic clip has reached.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "sproutfall/scene/battle/tower/TowerPeek.h"
#include "sproutfall/scene/battle/tower/TowerViewOrder.h"

namespace sproutfall::clipweave::display {
class Animation;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::tower {

class Tower;

class TowerClipweaveView : public lattix::core::GearHolderImpl, public TowerViewOrder {
    LATTIX_GEAR_META(TowerClipweaveView)
public:
    TowerClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> towerLayer_,
                       std::shared_ptr<TowerPeek> peek_, std::shared_ptr<Tower> tower_);

    // The post's clip plays in its logic; the view only follows its frame.
    void callTowerAnime(const std::string& section) override { (void)section; }
    void draw();

    std::shared_ptr<platform::gpu::DisplayObjectContainer> towerLayer;
    std::shared_ptr<TowerPeek> peek;
    std::shared_ptr<Tower> tower;
    double clipweaveScale;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Animation> towerDisplay;

private:
    void run();
};

}  // namespace sproutfall::scene::battle::tower
