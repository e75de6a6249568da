#pragma once
// The compiled-in build configuration: build kind, development switches (all off in the shipped
// profile) and which implementation each replaceable service uses.
#include <functional>
#include <memory>
#include <optional>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/config/BuildKind.h"
#include "sproutfall/gaming/WebPageHosts.h"

namespace sproutfall::context {
class View;
}
namespace sproutfall::save {
class SaveDataManager;
}
namespace sproutfall::operation {
class OperationView;
class LogSender;
}  // namespace sproutfall::operation
namespace sproutfall::gaming {
class IGamingClientService;
class IHttpRequestService;
}  // namespace sproutfall::gaming

namespace sproutfall::config {

class DevConfig : public lattix::util::Object {
public:
    // Sets every field to its default, in declaration order.
    DevConfig();

    BuildKind::Index buildKind = BuildKind::Debug;
    bool cheatKillCount = false;
    bool ignoreDeactive = false;
    bool dummyAne = false;
    bool dummyShareScreenshot = false;
    bool splashAccessJump = false;
    bool sendActivateReproduce = false;
    bool errorContinue = false;
    bool sendErrorReproduseForce = false;
    bool sendErrorMessageForce = false;
    bool throwUncaughtError = false;
    bool debugButtonDisplay = false;
    double debugButtonScale = 1.5;
    // (development) The stage whose battle the run enters once the start-up has uploaded the
    // pictures and loaded the save, skipping the menus; none in every profile.
    std::optional<lattix::util::EnumValue> developmentStage;
    // The hosts of the web pages the options screen opens.
    gaming::WebPageHosts webPageHosts;

    // Which class each service is made from: a factory stands for the class.
    std::function<std::shared_ptr<operation::LogSender>()> logSender;
    std::function<std::shared_ptr<gaming::IGamingClientService>()> gamingClientService;
    std::function<std::shared_ptr<gaming::IHttpRequestService>()> httpRequestService;
    std::function<std::shared_ptr<save::SaveDataManager>()> saveDataManager;
    std::function<std::shared_ptr<operation::OperationView>()> operationView;
    std::function<std::shared_ptr<context::View>()> view;
};

// A build profile: overwrites some fields of a freshly made configuration.
class DevConfigLocal {
public:
    virtual ~DevConfigLocal() = default;
    virtual void setting(DevConfig& config) = 0;
};

// The shipped profile: a release build that answers game-server requests offline.
class DevConfig_offlineRelease : public DevConfigLocal {
public:
    void setting(DevConfig& config) override;
};

// The online release profile; nothing selects it in this build.
class DevConfig_release : public DevConfigLocal {
public:
    void setting(DevConfig& config) override;
};

}  // namespace sproutfall::config
