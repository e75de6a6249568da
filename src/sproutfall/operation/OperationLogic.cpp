/*
 * Connects the record and replay layer, the operation view and the error handling with the report
 * sender and the log files. Events enter through noticeEvent, which saves, loads, sends or starts
 * a replay; application activation enters through listeners set up in diffusible. Reports and
 * saved files take the record log's text from getLogString. A replay needs a log that
 * afterLoadFile has kept in loadFile, and sendLock with onceDeactive limits the activation
 * reports.
 */
#include "sproutfall/operation/OperationLogic.h"

#include <cstdio>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "lattix/reproduce/OperationHookEvent.h"
#include "lattix/reproduce/ReplayLog.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "lattix/util/serial/SerialText.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"
#include "sproutfall/extensions/Velmora.h"
#include "sproutfall/operation/ErrorOperation.h"
#include "sproutfall/operation/LogSender.h"
#include "sproutfall/operation/SecretMask.h"
#include "sproutfall/operation/StorageFolderLogFiles.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::operation {

using context::ReproduceMode;
using lattix::core::GearDispatcherKind;
using lattix::reproduce::OperationHookEvent;
using sproutfall::context::reproduce::ReproduceDiffuseKey;

LATTIX_GEAR_META_TABLE(
    OperationLogic, lattix::core::GearHolderImpl, M::absorb("operationView", &OperationLogic::operationView),
    M::absorb("globalStatus", &OperationLogic::globalStatus), M::absorb("devConfig", &OperationLogic::devConfig),
    M::absorbWithKey("reproduce", ReproduceDiffuseKey::of(ReproduceDiffuseKey::ReproduceKey),
                     &OperationLogic::reproduce),
    M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible), &OperationLogic::diffusible))

void OperationLogic::diffusible(lattix::core::GearDiffuseTool& tool) {
    // ErrorOperation absorbs an OperationLogic, and this is the node it is meant to get.
    tool.diffuse<OperationLogic>(sharedAs<OperationLogic>());
    errorOperation = std::make_shared<ErrorOperation>();
    tool.bookChild(errorOperation, LATTIX_POS);
    logSender = devConfig->logSender();
    // The cast goes by the concrete sender's type, which must also be a GearHolderLow; otherwise
    // bookChild is handed null.
    tool.bookChild(std::dynamic_pointer_cast<lattix::core::GearHolderLow>(logSender), LATTIX_POS);
    // These join before the view root's, so an activation report goes out before the view
    // records its Activate input.
    if (devConfig->sendActivateReproduce) {
        listen(platform::runtime::Runtime::DEACTIVATE, &OperationLogic::nativeApplication_deactivateHandler);
        listen(platform::runtime::Runtime::ACTIVATE, &OperationLogic::nativeApplication_activateHandler);
    }
    listen(platform::runtime::Runtime::ACTIVATE, &OperationLogic::nativeApplication_activateHandler2);
}

// Registers a member function for one application event until this node is disposed. The listener
// holds the node weakly, so it neither keeps it alive nor calls it after its end.
void OperationLogic::listen(const char* type, void (OperationLogic::*handler)()) {
    auto& application = util::PlatformContext::runtime().application();
    std::weak_ptr<OperationLogic> self = sharedAs<OperationLogic>();
    const auto id = application.addEventListener(type, [self, handler](platform::runtime::Event&) {
        if (auto s = self.lock()) ((*s).*handler)();
    });
    auto* source = &application;
    // The disposal task runs much later, so it owns a copy of the name rather than relying on the
    // caller's pointer.
    const std::string name = type;
    gear.disposeTask([source, name, id] { source->removeEventListener(name, id); }, LATTIX_POS);
}

void OperationLogic::sendError(const lattix::util::ValueList& errorList, int32_t errorNumber) {
    const std::string playData = lattix::util::serial::SerialText::write(lattix::util::Value::list(errorList));
    logSender->sendLog("error_" + getUuid() + "_" + getTimeLabel(), playData, std::to_string(errorNumber));
}

void OperationLogic::sendLog(const std::string& kind) {
    // The text is fetched before the sender is called, so when the record log cannot be had the
    // exception leaves here and nothing is sent.
    const std::string playData = getLogString();
    logSender->sendLog("reproduce_" + kind + "_" + getUuid() + "_" + getTimeLabel(), playData, "log");
}

void OperationLogic::noticeEvent(const lattix::util::EnumValue& event) {
    switch (event.index()) {
        case OperationHookEvent::LogUpdate:
            operationView->updateLog(reproduce->getRecordLog()->getLength());
            // The log has changed since the last activation report, so the next activation may
            // send one again.
            sendLock = false;
            break;
        case OperationHookEvent::LocalSave: localSave(); break;
        case OperationHookEvent::ServerSend: sendLog("operation"); break;
        case OperationHookEvent::LocalLoad: localLoad(); break;
        // The event's first parameter is the position to start the replay from.
        case OperationHookEvent::StartReplay: startReplay(event.param(0).asInt()); break;
        default: throw std::invalid_argument("an event the operation layer does not know: " + event.toString());
    }
}

std::string OperationLogic::getUuid() const {
    if (!globalStatus || !globalStatus->saveData) return UNKNOWN_USER;
    const auto& userId = globalStatus->saveData->userId;
    return userId ? *userId : "null";
}

std::string OperationLogic::timeLabelOf(const std::tm& local, int millis) {
    char text[64];
    std::strftime(text, sizeof text, "%Y_%m_%d_%H_%M_%S_", &local);
    char ms[8];
    // Padding keeps the label's width fixed: 7 becomes "007". The value must lie between 0 and
    // 999, as getTimeLabel ensures.
    std::snprintf(ms, sizeof ms, "%03d", millis);
    return std::string(text) + ms;
}

std::string OperationLogic::getTimeLabel() const {
    const auto at = now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // A clock set before 1970 leaves a negative remainder, which adding 1000 brings back into
    // range: -1 becomes 999.
    return timeLabelOf(local, int(millis < 0 ? millis + 1000 : millis));
}

// sendLog and localSave both take their text here, so a change to this call affects reports and
// saved files alike.
std::string OperationLogic::getLogString() { return reproduce->getRecordLog()->write(true); }

// Takes the entries from the current mode object, not from getRecordLog(), which fails during a
// replay; ErrorOperation needs this for errors in either mode. The cast that succeeds tells which
// log to search.
std::string OperationLogic::maskSecrets(const std::string& text) const {
    std::shared_ptr<lattix::reproduce::LogPartList> entries;
    const auto mode = reproduce ? reproduce->mode() : nullptr;
    if (auto record = std::dynamic_pointer_cast<lattix::reproduce::ReproduceRecord>(mode))
        entries = record->recordLog ? record->recordLog->list : nullptr;
    else if (auto replay = std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(mode))
        entries = replay->replayLog ? replay->replayLog->list : nullptr;
    // With no mode, log or list there is nothing to collect secrets from, and the text comes back
    // unchanged.
    if (!entries) return text;
    return SecretMask::apply(text, SecretMask::collect(*entries));
}

// Creates the storage folder's dialog at first use only, so a fileDialog set beforehand is kept.
// The reference stays good until fileDialog is replaced.
LogFileDialog& OperationLogic::dialog() {
    if (!fileDialog)
        fileDialog = std::make_shared<StorageFolderLogFiles>(util::PlatformContext::runtime().storageFolder());
    return *fileDialog;
}

void OperationLogic::localSave() { dialog().save(getLogString(), "log_" + getTimeLabel() + ".txt"); }

void OperationLogic::localLoad() {
    std::weak_ptr<OperationLogic> self = sharedAs<OperationLogic>();
    // The answer may come long after this call or not at all, hence the weak reference to the
    // node.
    dialog().browse([self](const std::string& bytes) {
        if (auto s = self.lock()) s->afterLoadFile(bytes);
    });
}

void OperationLogic::afterLoadFile(std::string bytes) {
    // Reading and converting both come before loadFile is assigned, so a file that fails either
    // step leaves the previously loaded log in place.
    auto log = lattix::reproduce::RecordLog::read(bytes, context::reproduce::RecordLogTypes::registry());
    auto replay = log->convertReplay();
    bytes.clear();
    loadFile = log;
    operationView->displayFile(replay->createDisplaySnapshotList());
}

void OperationLogic::startReplay(int32_t position) {
    globalStatus->reproduseMode = ReproduceMode::Replay;
    if (!loadFile) throw std::runtime_error(NOTHING_LOADED);
    // Converts the kept log again rather than using the replay made for display in afterLoadFile,
    // so one loaded file can be started repeatedly.
    reproduce->startReplay(loadFile->convertReplay(), position, LATTIX_POS);
}

void OperationLogic::nativeApplication_deactivateHandler() {
    // Nothing here clears the flag again: it holds back only activations that come before the
    // first noted deactivation, such as one at launch.
    if (!devConfig->ignoreDeactive) onceDeactive = true;
}

void OperationLogic::nativeApplication_activateHandler() {
    // Sends at most one report per log change: after a deactivation the first activation sends and
    // locks, a second is skipped, and a LogUpdate event reopens the way. Outside Record mode
    // nothing is sent.
    if (!onceDeactive || sendLock || globalStatus->reproduseMode != ReproduceMode::Record) return;
    sendLock = true;
    sendLog("activate");
}

// Runs on each activation, whatever sendActivateReproduce, sendLock or the current mode say.
void OperationLogic::nativeApplication_activateHandler2() { extensions::Velmora::sendSession(); }

}  // namespace sproutfall::operation
