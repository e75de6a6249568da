#pragma once
// The root gear of the whole tree: creates every application-wide service and component,
// publishes the shared ones, books the components in a fixed order, wires pairs of them point to
// point, lays out the display layers and runs the frame sequence.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace lattix::reproduce {
class Reproduce;
}
namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::config {
class DevConfig;
}
namespace sproutfall::operation {
class OperationLogic;
class OperationView;
class OperationHook;
class ErrorDialogView;
}  // namespace sproutfall::operation
namespace sproutfall::save {
class SaveDataManager;
}
namespace sproutfall::scene::system {
class IBacktrack;
}
namespace sproutfall::ui {
class BackgroundAnimation;
}
namespace sproutfall::util {
class GlobalDispatcher;
class SoundManager;
}  // namespace sproutfall::util
namespace sproutfall::gaming {
class IHttpRequestService;
class IGamingClientService;
}  // namespace sproutfall::gaming
namespace sproutfall::feedback {
class Feedback;
}

namespace sproutfall::context {

class GlobalStatus;
class Hook;
class Logic;
class View;
class RandomSeedInitializer;

class Top : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(Top)
public:
    Top(std::shared_ptr<platform::gpu::DisplayObjectContainer> current, std::shared_ptr<config::DevConfig> devConfig);

    void diffusible(lattix::core::GearDiffuseTool& tool);
    void run();
    // One frame of the application.
    void frame();
    std::string toString() const override { return "[object Top]"; }

    std::shared_ptr<platform::gpu::DisplayObjectContainer> current;
    std::shared_ptr<config::DevConfig> devConfig;
    std::shared_ptr<GlobalStatus> globalStatus;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    std::shared_ptr<operation::OperationLogic> operationLogic;
    std::shared_ptr<operation::OperationView> operationView;
    std::shared_ptr<operation::OperationHook> operationHook;
    std::shared_ptr<operation::ErrorDialogView> errorDialogView;
    std::shared_ptr<lattix::reproduce::Reproduce> reproduce;
    std::shared_ptr<Hook> hook;
    std::shared_ptr<feedback::Feedback> feedback;
    std::shared_ptr<View> view;
    std::shared_ptr<Logic> logic;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<RandomSeedInitializer> randomSeedInitializer;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    std::shared_ptr<gaming::IHttpRequestService> httpRequestService;
    std::shared_ptr<gaming::IGamingClientService> gamingClientService;
    std::shared_ptr<scene::system::IBacktrack> backtrack;
    std::shared_ptr<util::GlobalDispatcher> globalDispatcher;

private:
    platform::gpu::SpritePtr viewLayer_;
    platform::gpu::SpritePtr errorDialogLayer_;
    platform::gpu::SpritePtr operationViewLayer_;
};

}  // namespace sproutfall::context
