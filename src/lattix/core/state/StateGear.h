#pragma once
// The state side of a switcher: a state's Run and Bubble lists wait for its activation.
#include "lattix/core/GearHolderImpl.h"

namespace lattix::core {

struct GearStateNeedTask {
    LATTIX_ENUM(Core);
};

class StateSwitcherGear;

class StateGear final {
public:
    explicit StateGear(Gear& gear);
    // Called by the switcher as the last step of a switch.
    void activationState(StateSwitcherGear& switcher);
    Gear& gear() const { return *gear_; }

private:
    Gear* gear_;
};

class StateGearHolder : public virtual GearHolderLow {
public:
    virtual StateGear& getStateGear() = 0;
};

class StateGearHolderImpl : public GearHolderImpl, public StateGearHolder {
public:
    StateGearHolderImpl() : stateGear(gear) {}
    GearOutside& gearOutside() override { return gear; }
    StateGear& getStateGear() override { return stateGear; }

    StateGear stateGear;
};

}  // namespace lattix::core
