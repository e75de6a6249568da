#pragma once
// Lets the logic send an input to itself through Hook, so that the moment is recorded.
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::feedback {

class Feedback : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(Feedback)
public:
    // The battle loading scene's hand-over: FeedbackReadyComplete comes back through Hook at once.
    void readyBattle();

    std::shared_ptr<context::FeedbackToHook> hook;
};

}  // namespace sproutfall::feedback
