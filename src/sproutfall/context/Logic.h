#pragma once
// The root of the game logic and the one receiver of inputs: holds the current scene as its
// state, handles the application-wide inputs itself and passes the rest to the scene.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/state/StateSwitcherGear.h"
#include "sproutfall/context/HookPorts.h"
#include "sproutfall/context/reproduce/LogicStatus.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"

namespace sproutfall::util {
class SoundManager;
}
namespace sproutfall::extensions {
class ShareManager;
}
namespace sproutfall::feedback {
class FeedbackContainer;
}
namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::context {

class GlobalStatus;
class LogicScene;

class Logic : public lattix::core::StateSwitcherGearHolderImpl, public HookToLogic {
    LATTIX_GEAR_META(Logic)
public:
    Logic();

    // Records the initial snapshot, which restarts the game at the splash scene. The status it
    // carries takes the development switch's stage from the configuration first.
    void start();
    void snapshotEvent(reproduce::SnapshotKind::Index kind, const logging::SourcePos& pos);
    void setSnapshot(const SnapshotPtr& snapshot, const logging::SourcePos& pos) override;
    void noticeEvent(const Command& input, const logging::SourcePos& pos) override;
    void update();
    void diffusible(lattix::core::GearDiffuseTool& tool);

    std::shared_ptr<LogicScene> currentScene() const;
    std::string toString() const override { return "[Logic]"; }

    std::shared_ptr<LogicToHook> hook;
    std::shared_ptr<LogicToView> view;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<GlobalStatus> globalStatus;
    std::shared_ptr<config::DevConfig> devConfig;
    std::shared_ptr<extensions::ShareManager> shareManager;
    std::shared_ptr<reproduce::LogicStatus> logicStatus;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    bool deactiveUpdateLock = false;
    bool context3dUpdateLock = false;

private:
    void handleCommon(const Command& input);
};

}  // namespace sproutfall::context
