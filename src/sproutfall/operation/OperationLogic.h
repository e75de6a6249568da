#pragma once
// The operation layer's logic node: stands beside the game, outside the record log; stops the
// game on a fatal error, builds and sends the reports (the error list and the record log), and
// carries out the developer operations on the record log (save, load, replay, send).
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/Reproduce.h"
#include "lattix/util/Value.h"
#include "sproutfall/operation/LogFileDialog.h"
#include "sproutfall/operation/OperationView.h"

namespace sproutfall::config {
class DevConfig;
}
namespace sproutfall::context {
class GlobalStatus;
}

namespace sproutfall::operation {

class ErrorOperation;
class LogSender;

class OperationLogic : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(OperationLogic)
public:
    static constexpr const char* UNKNOWN_USER = "unknownUser";
    static constexpr const char* NOTHING_LOADED = "開始するデータがロードされていません";

    void diffusible(lattix::core::GearDiffuseTool& tool);

    // Stops the frame work for good.
    void errorStop() { isErrorStop = true; }
    // The error list report, serialized now.
    void sendError(const lattix::util::ValueList& errorList, int32_t errorNumber);
    // A record log report; kind "error", "activate" or "operation".
    void sendLog(const std::string& kind);
    // An event of the record and replay layer or of the operation view (OperationHookEvent).
    void noticeEvent(const lattix::util::EnumValue& event);
    // The player's id in report names: "unknownUser" before a save record is in memory, "null"
    // while it has no user id.
    std::string getUuid() const;
    // The device's local time as "%Y_%m_%d_%H_%M_%S_" and the milliseconds in three digits.
    std::string getTimeLabel() const;
    static std::string timeLabelOf(const std::tm& local, int millis);
    // The record log as serialized text, its transfer codes and passwords masked: every copy of
    // it leaves the game. Fails while a replay runs.
    std::string getLogString();
    // The text with the record log's secrets (transfer codes, passwords) masked, in record and
    // in replay alike.
    std::string maskSecrets(const std::string& text) const;

    void localSave();
    void localLoad();
    // A loaded log file: kept for a replay, its snapshots shown by the operation view. Fails with
    // the serializer's error when it is no record log.
    void afterLoadFile(std::string bytes);
    void startReplay(int32_t position);

    void nativeApplication_deactivateHandler();
    void nativeApplication_activateHandler();
    void nativeApplication_activateHandler2();

    std::string toString() const override { return "[object OperationLogic]"; }

    bool isErrorStop = false;
    bool sendLock = false;
    bool onceDeactive = false;
    std::shared_ptr<lattix::reproduce::RecordLog> loadFile;
    std::shared_ptr<lattix::reproduce::Reproduce> reproduce;
    std::shared_ptr<OperationView> operationView;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<config::DevConfig> devConfig;
    std::shared_ptr<ErrorOperation> errorOperation;
    std::shared_ptr<LogSender> logSender;
    // The save and browse dialogs; the storage folder's "logs/" unless a test puts others here.
    std::shared_ptr<LogFileDialog> fileDialog;
    // The device's clock, for time labels.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };

private:
    LogFileDialog& dialog();
    void listen(const char* type, void (OperationLogic::*handler)());
};

}  // namespace sproutfall::operation
