#pragma once
// The on-screen counter: elapsed seconds, or the kill count of an endless stage. Not built yet:
// it keeps its view order and pushes nothing.
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/system/TimeCountPeek.h"
#include "sproutfall/scene/battle/system/TimeCountViewOrder.h"

namespace sproutfall::scene::battle::system {

class TimeCount : public lattix::core::GearHolderImpl, public TimeCountPeek {
public:
    void setViewOrder(std::shared_ptr<TimeCountViewOrder> order) { viewOrder = std::move(order); }
    virtual void update() {}

    std::shared_ptr<TimeCountViewOrder> viewOrder;
};

}  // namespace sproutfall::scene::battle::system
