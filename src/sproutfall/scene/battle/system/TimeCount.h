#pragma once
// The battle's on-screen counter: the elapsed seconds in the normal stages, the kill count in the
// two endless stages. Each frame it pushes the value to its view.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/system/TimeCountPeek.h"
#include "sproutfall/scene/battle/system/TimeCountViewOrder.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::system {

class TimeCount : public lattix::core::GearHolderImpl, public TimeCountPeek {
public:
    TimeCount();

    void setViewOrder(std::shared_ptr<TimeCountViewOrder> order) { viewOrder = std::move(order); }
    // Once per battle frame, right after the clock's tick: the endless kill count every frame,
    // the seconds only when they changed.
    virtual void update();

    std::shared_ptr<TimeCountViewOrder> viewOrder;
    // The seconds read this frame.
    int32_t nowTime = 0;
    // The last value pushed; -1 before the first, so that the first frame always pushes.
    int32_t fpsCount = -1;
    std::shared_ptr<BattleSceneParent> battleScene;

private:
    void run();
};

}  // namespace sproutfall::scene::battle::system
