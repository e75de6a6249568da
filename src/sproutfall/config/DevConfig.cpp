/*
 * Fills a new configuration with one factory for each replaceable service, and lets a profile
 * overwrite some fields afterwards. The constructor builds none of the services: each lambda makes
 * a new object whenever it is called. A profile can therefore swap a service by replacing its
 * factory, as long as it does so before the factory is used.
 */
#include "sproutfall/config/DevConfig.h"

#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/gaming/DummyHttpRequestService.h"
#include "sproutfall/gaming/GamingClientService.h"
#include "sproutfall/gaming/HttpRequestService.h"
#include "sproutfall/operation/OperationNoView.h"
#include "sproutfall/operation/serverLog/LogSender_qm.h"
#include "sproutfall/save/PosixSaveFileSystem.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/UIDUtil.h"

namespace sproutfall::config {

DevConfig::DevConfig() {
    saveDataManager = [] {
        // Read when the factory runs, so making a DevConfig does not ask for the storage folder.
        auto folder = util::PlatformContext::runtime().storageFolder().string();
        return std::make_shared<save::SaveDataManagerImpl>(std::make_shared<save::PosixSaveFileSystem>(folder),
                                                           std::make_shared<save::RuntimeOneShotTimer>(),
                                                           &util::UIDUtil::createUID);
    };
    logSender = [] { return std::make_shared<operation::serverLog::LogSender_qm>(); };
    gamingClientService = [] { return std::make_shared<gaming::GamingClientService>(); };
    httpRequestService = [] { return std::make_shared<gaming::HttpRequestService>(); };
    operationView = [] { return std::make_shared<operation::OperationNoView>(); };
    view = [] { return std::make_shared<clipweaveView::ClipweaveView>(); };
}

// Relies on the constructor having run first: the factories not replaced here keep their defaults.
void DevConfig_offlineRelease::setting(DevConfig& config) {
    config.buildKind = BuildKind::Release;
    config.httpRequestService = [] { return std::make_shared<gaming::DummyHttpRequestService>(); };
}

void DevConfig_release::setting(DevConfig& config) { config.buildKind = BuildKind::Release; }

}  // namespace sproutfall::config
