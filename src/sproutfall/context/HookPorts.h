#pragma once
// The narrow ports through which every producer of inputs reaches Hook, and the two contracts
// between the logic and its neighbours. Each producer holds only its own port.
#include <memory>

#include "lattix/core/GearHolderLow.h"
#include "lattix/util/EnumValue.h"
#include "logging/SourcePos.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/save/SaveDataManagerToHook.h"

namespace lattix::reproduce {
class Snapshot;
}

namespace sproutfall::context {

using Command = lattix::util::EnumValue;
using SnapshotPtr = std::shared_ptr<lattix::reproduce::Snapshot>;

class ViewToHook {
public:
    virtual ~ViewToHook() = default;
    virtual void viewInput(const Command& command, const logging::SourcePos& pos) = 0;
    // The completion of asynchronous view work: a replay waits for it.
    virtual void viewComplete(const Command& command, const logging::SourcePos& pos) = 0;
};

class FeedbackToHook {
public:
    virtual ~FeedbackToHook() = default;
    virtual void feedbackInput(const Command& command, const logging::SourcePos& pos) = 0;
};

class LogicToHook {
public:
    virtual ~LogicToHook() = default;
    virtual void logicSnapshot(const SnapshotPtr& snapshot, const logging::SourcePos& pos) = 0;
};

// The save manager's port lives beside it.
using save::SaveDataManagerToHook;

class RandomSeedInitializerToHook {
public:
    virtual ~RandomSeedInitializerToHook() = default;
    virtual void randomSeedInitialized(const Command& command, const logging::SourcePos& pos) = 0;
};

class HttpRequestServiceToHook {
public:
    virtual ~HttpRequestServiceToHook() = default;
    virtual void httpRequestInput(const Command& command, const logging::SourcePos& pos) = 0;
};

class GamingClientServiceToHook {
public:
    virtual ~GamingClientServiceToHook() = default;
    virtual void gamingClientInput(const Command& command, const logging::SourcePos& pos) = 0;
};

// How Hook delivers executed inputs to the logic root.
class HookToLogic {
public:
    virtual ~HookToLogic() = default;
    virtual void setSnapshot(const SnapshotPtr& snapshot, const logging::SourcePos& pos) = 0;
    virtual void noticeEvent(const Command& input, const logging::SourcePos& pos) = 0;
};

// How the logic reaches the view root.
class LogicToView {
public:
    virtual ~LogicToView() = default;
    virtual void setDeactiveLock(bool locked) = 0;
    // Rebuilds the GPU side from the start: Context3DLost now, Context3DRecover when uploaded.
    virtual void restart() = 0;
    virtual std::shared_ptr<ViewSceneOrder> changeScene(const lattix::util::EnumValue& kind) = 0;
};

}  // namespace sproutfall::context
