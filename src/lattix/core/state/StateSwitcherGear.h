#pragma once
// The switcher side: a component that holds exactly one current state child and replaces it whole.
#include <functional>
#include <memory>
#include <vector>

#include "lattix/core/state/StateGear.h"
#include "logging/Note.h"

namespace lattix::core {

using StateHolderPtr = std::shared_ptr<StateGearHolder>;

class StateSwitcherGear final {
public:
    StateSwitcherGear(GearHolderLow& holder, Gear& gear);

    void addStateAssignmentHandler(std::function<void(const StateHolderPtr&)> handler);
    void changeState(const StateHolderPtr& state, const logging::SourcePos& pos);
    const StateHolderPtr& stateHolder() const { return stateHolder_; }
    bool changeLocked() const { return changeLock_; }

private:
    GearHolderLow* holder_;
    Gear* gear_;
    StateHolderPtr stateHolder_;
    std::shared_ptr<std::vector<std::function<void(const StateHolderPtr&)>>> stateAssignmentList_;
    logging::Note changeNote_;
    bool changeLock_ = false;
};

class StateSwitcherGearHolder : public virtual GearHolderLow {};

class StateSwitcherGearHolderLowLevelImpl : public GearHolderImpl, public StateSwitcherGearHolder {
public:
    StateSwitcherGearHolderLowLevelImpl() : stateSwitcherGear(*this, gear) {}
    GearOutside& gearOutside() override { return gear; }

    StateSwitcherGear stateSwitcherGear;
};

// Subclasses read `state` as their own state type (a logic scene, a view scene, a mode).
class StateSwitcherGearHolderImpl : public StateSwitcherGearHolderLowLevelImpl {
public:
    StateSwitcherGearHolderImpl();
    void stateAssignment(const StateHolderPtr& newState) { state = newState; }
    void changeState(const StateHolderPtr& newState, const logging::SourcePos& pos) {
        stateSwitcherGear.changeState(newState, pos);
    }

    StateHolderPtr state;
};

}  // namespace lattix::core
