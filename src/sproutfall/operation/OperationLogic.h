#pragma once
// The operation layer's logic node: stands beside the game, outside the record log; stops the
// game on a fatal error and carries out the operations on the record log.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/reproduce/Reproduce.h"
#include "sproutfall/operation/OperationView.h"

namespace sproutfall::operation {

class OperationLogic : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(OperationLogic)
public:
    // Stops the frame work for good.
    void errorStop() { isErrorStop = true; }
    // An event of the record and replay layer or of the operation view.
    void noticeEvent(const lattix::util::EnumValue& event);
    std::string toString() const override { return "[object OperationLogic]"; }

    bool isErrorStop = false;
    std::shared_ptr<lattix::reproduce::Reproduce> reproduce;
    std::shared_ptr<OperationView> operationView;
};

}  // namespace sproutfall::operation
