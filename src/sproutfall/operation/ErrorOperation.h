#pragma once
// Takes the first uncaught error of the application: logs it, shows the error dialog with its
// number, stops the game for good and, by the report level the server gave (and two development
// switches), sends the error list and the record log. Later errors are only added to the list.
#include <cstdint>
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/util/Value.h"
#include "logging/Note.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventDispatcher.h"
#include "sproutfall/context/GlobalStatus.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::operation {

class ErrorDialogView;
class OperationLogic;

class ErrorOperation : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(ErrorOperation)
public:
    // Which reports an uncaught error sends.
    struct Reports {
        bool errorList = false;
        bool recordLog = false;
        bool operator==(const Reports&) const = default;
    };

    ErrorOperation();

    void run();
    // The runtime's "uncaughtError" event (platform::runtime::UncaughtErrorEvent).
    void uncaughtError(platform::runtime::Event& event);
    // The dialog's OK.
    void dialogCallback();
    std::string toString() const override { return "[object ErrorOperation]"; }

    // By the server's report level, each force switch adding its report.
    static Reports reportsFor(context::ReportPlayDataLevel::Index level, bool sendErrorMessageForce,
                              bool sendErrorReproduseForce);
    // The status the application ends with after an error: its number when the platform can
    // carry it (1 to 255), otherwise 1, so that an error never reads as a clean exit.
    static int exitCodeFor(int32_t errorId);

    int32_t firstErrorId = 0;
    lattix::util::ValueList errorList;
    bool doubleErrorLock = false;
    logging::Note note;
    std::shared_ptr<config::DevConfig> devConfig;
    std::shared_ptr<ErrorDialogView> dialogView;
    std::shared_ptr<OperationLogic> operationLogic;
    std::shared_ptr<context::GlobalStatus> globalStatus;

private:
    void send();
};

}  // namespace sproutfall::operation
