/*
 * Hooks into the runtime's uncaught-error event when the node runs and carries the first error
 * through log, dialog, game stop and reports, in that order. uncaughtError has OperationLogic mask
 * the text form and message, lists the error and then takes doubleErrorLock, which nothing here
 * releases. firstErrorId must be set before the dialog, the report and the exit code read it.
 * Ending the application is left to dialogCallback, once OK is pressed.
 */
#include "sproutfall/operation/ErrorOperation.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/runtime/UncaughtErrorEvent.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/operation/ErrorDialogView.h"
#include "sproutfall/operation/ErrorOperationNote.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/operation/_ErrorOperation/ThrownError.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::operation {

using _ErrorOperation::ThrownError;
using context::ReportPlayDataLevel;
using lattix::core::GearDispatcherKind;
using lattix::util::Value;
using platform::runtime::UncaughtErrorEvent;

LATTIX_GEAR_META_TABLE(ErrorOperation, lattix::core::GearHolderImpl, M::absorb("devConfig", &ErrorOperation::devConfig),
                       M::absorb("dialogView", &ErrorOperation::dialogView),
                       M::absorb("operationLogic", &ErrorOperation::operationLogic),
                       M::absorb("globalStatus", &ErrorOperation::globalStatus),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &ErrorOperation::run))

ErrorOperation::ErrorOperation() : note({ErrorOperationNote::of(ErrorOperationNote::ErrorOperation)}) {}

void ErrorOperation::run() {
    // With the switch the runtime's own handling stays: it prints the error and ends the run.
    if (devConfig->throwUncaughtError) return;
    auto& application = util::PlatformContext::runtime().application();
    // The listener holds the node weakly, so being registered does not keep it alive and an event
    // after its end does nothing.
    std::weak_ptr<ErrorOperation> self = sharedAs<ErrorOperation>();
    const auto id =
        application.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [self](platform::runtime::Event& e) {
            if (auto s = self.lock()) s->uncaughtError(e);
        });
    auto* source = &application;
    // Ties the listener's removal to the node's disposal. The captured raw pointer requires the
    // application object to outlive this node.
    gear.disposeTask([source, id] { source->removeEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, id); }, LATTIX_POS);
}

void ErrorOperation::uncaughtError(platform::runtime::Event& event) {
    const auto* uncaught = dynamic_cast<const UncaughtErrorEvent*>(&event);
    ThrownError thrown;
    try {
        // An event of another type is read as a null error instead of being ignored.
        thrown = ThrownError::read(uncaught ? uncaught->error : nullptr);
        // A message may quote an input whole; its secrets never reach the list or the trace.
        thrown.textForm = operationLogic->maskSecrets(thrown.textForm);
        thrown.message = operationLogic->maskSecrets(thrown.message);
        errorList.emplace_back(thrown.textForm);
    } catch (...) {
        // An error that cannot be read, masked or listed is dropped before the lock is taken, so a
        // later readable one can still bring up the dialog.
        return;
    }
    // Sits after the listing above: a repeated error still joins errorList but opens no second
    // dialog and sends nothing.
    if (doubleErrorLock) return;
    doubleErrorLock = true;

    std::string message;
    // Number 12 with message "abc" gives "#12 abc", and the stack trace becomes a second list
    // entry. Without a number firstErrorId keeps its 0, so the dialog shows 0 and the exit code
    // becomes 1.
    if (thrown.numbered) {
        firstErrorId = thrown.errorId;
        message = std::to_string(firstErrorId);
        message.insert(0, 1, '#');
        message += ' ';
        message += thrown.message;
        errorList.emplace_back(thrown.stackTrace);
    } else {
        message = std::string(ThrownError::EVENT_TEXT) + thrown.textForm;
    }
    note.log(Value("firstErrorId=" + std::to_string(firstErrorId) + ", errorMessage=" + message +
                   ", errorStack=" + thrown.stackTrace),
             LATTIX_POS);

    std::weak_ptr<ErrorOperation> self = sharedAs<ErrorOperation>();
    dialogView->displayErrorDialog(
        [self] {
            if (auto s = self.lock()) s->dialogCallback();
        },
        std::to_string(firstErrorId));
    // Comes before send(), so the stop is already in force if building a report takes long or
    // fails.
    operationLogic->errorStop();
    send();
}

void ErrorOperation::send() {
    const Reports reports = reportsFor(globalStatus->getReportPlayDataLevel(), devConfig->sendErrorMessageForce,
                                       devConfig->sendErrorReproduseForce);
    // The dialog shows and the game has stopped by now: a report that cannot even be made (the
    // record log cannot be had while a replay runs) is noted, and must not end the application
    // before the player has read the dialog.
    try {
        // The error list goes first because fetching the record log can throw; by then the list
        // has already been handed to the sender.
        if (reports.errorList) operationLogic->sendError(errorList, firstErrorId);
        if (reports.recordLog) operationLogic->sendLog("error");
    } catch (const std::exception& e) {
        note.log(Value(std::string("the error report could not be made: ") + e.what()), LATTIX_POS);
    }
}

void ErrorOperation::dialogCallback() {
    // With errorContinue the process lives on after OK, but errorStop is not undone.
    if (devConfig->errorContinue) return;
    util::PlatformContext::runtime().exit(exitCodeFor(firstErrorId));
}

ErrorOperation::Reports ErrorOperation::reportsFor(ReportPlayDataLevel::Index level, bool sendErrorMessageForce,
                                                   bool sendErrorReproduseForce) {
    Reports r;
    switch (level) {
        // The levels build on each other: ErrorReproduce falls through and sends both reports,
        // ErrorMessage sends the list alone.
        case ReportPlayDataLevel::ErrorReproduce: r.recordLog = true; [[fallthrough]];
        case ReportPlayDataLevel::ErrorMessage: r.errorList = true; break;
        case ReportPlayDataLevel::None: break;
    }
    // The switches can only add a report. Level None with sendErrorReproduseForce alone gives the
    // record log without the error list.
    r.errorList = r.errorList || sendErrorMessageForce;
    r.recordLog = r.recordLog || sendErrorReproduseForce;
    return r;
}

// On POSIX systems only the low eight bits of the status reach the parent, so 256 would arrive as
// 0. Here 0, 256 and negative numbers become 1, while 255 stays 255.
int ErrorOperation::exitCodeFor(int32_t errorId) { return errorId >= 1 && errorId <= 255 ? int(errorId) : 1; }

}  // namespace sproutfall::operation
