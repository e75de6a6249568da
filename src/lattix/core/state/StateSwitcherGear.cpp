/*
 * Swaps the current state child in a fixed order: the old one is removed, the assignment handlers
 * see the new one, it joins the tree, and only then is it activated.
 */
#include "lattix/core/state/StateSwitcherGear.h"

#include "lattix/core/config/GearNoteTag.h"

namespace lattix::core {

using config::GearNoteTag;

StateSwitcherGear::StateSwitcherGear(GearHolderLow& holder, Gear& gear)
    : holder_(&holder),
      gear_(&gear),
      stateAssignmentList_(std::make_shared<std::vector<std::function<void(const StateHolderPtr&)>>>()),
      changeNote_({GearNoteTag::of(GearNoteTag::GearSystem), GearNoteTag::of(GearNoteTag::StateChange)}) {
    // The task shares ownership of the list instead of capturing the switcher, so it can run
    // without touching this object.
    gear.disposeTask([list = stateAssignmentList_] { list->clear(); }, LATTIX_POS);
}

void StateSwitcherGear::addStateAssignmentHandler(std::function<void(const StateHolderPtr&)> handler) {
    stateAssignmentList_->push_back(std::move(handler));
}

void StateSwitcherGear::changeState(const StateHolderPtr& state, const logging::SourcePos& pos) {
    if (changeLock_) throw logging::TolvaError("changeStateが２重に呼び出されました。", LATTIX_POS);
    changeNote_.log(
        lattix::util::Value("ChangeState state=" + state->toString() + " (from " + holder_->toString() + ")"), pos);
    changeLock_ = true;
    if (stateHolder_) gear_->removeChild(*stateHolder_);
    stateHolder_ = state;
    // Iterating over a copy keeps the loop valid if a handler adds another or the list is cleared;
    // a handler added meanwhile first runs at the next change.
    auto assignments = *stateAssignmentList_;
    for (auto& assign : assignments) assign(state);
    gear_->addChild(state, pos);
    // Unlocked before activation, so that a changeState called during activation is not refused as
    // nested.
    changeLock_ = false;
    state->getStateGear().activationState(*this);
}

StateSwitcherGearHolderImpl::StateSwitcherGearHolderImpl() {
    // Assignment handlers run before addChild, so `state` already points to the new state when it
    // enters the tree.
    stateSwitcherGear.addStateAssignmentHandler([this](const StateHolderPtr& s) { stateAssignment(s); });
}

}  // namespace lattix::core
