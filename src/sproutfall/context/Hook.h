#pragma once
// The one door through which inputs enter the game logic: each producer holds only its port; every
// input goes through the record and replay driver, which hands it back here to be executed.
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/reproduce/HookForReproduce.h"
#include "lattix/reproduce/Reproduce.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::context {

class Hook : public lattix::core::GearHolderImpl,
             public GamingClientServiceToHook,
             public HttpRequestServiceToHook,
             public RandomSeedInitializerToHook,
             public SaveDataManagerToHook,
             public lattix::reproduce::HookForReproduce,
             public LogicToHook,
             public FeedbackToHook,
             public ViewToHook {
    LATTIX_GEAR_META(Hook)
public:
    void viewInput(const Command& command, const logging::SourcePos& pos) override;
    void viewComplete(const Command& command, const logging::SourcePos& pos) override;
    void feedbackInput(const Command& command, const logging::SourcePos& pos) override;
    void logicSnapshot(const SnapshotPtr& snapshot, const logging::SourcePos& pos) override;
    void saveDataManagerComplete(const Command& command, const logging::SourcePos& pos) override;
    void randomSeedInitialized(const Command& command, const logging::SourcePos& pos) override;
    void httpRequestInput(const Command& command, const logging::SourcePos& pos) override;
    void gamingClientInput(const Command& command, const logging::SourcePos& pos) override;
    void executeEvent(const lattix::util::EnumValue& logway, const logging::SourcePos& pos) override;
    std::string toString() const override { return "[Hook]"; }

    std::shared_ptr<lattix::reproduce::Reproduce> reproduce;
    std::shared_ptr<HookToLogic> logic;

private:
    void instant(const Command& command, const logging::SourcePos& pos);
};

}  // namespace sproutfall::context
