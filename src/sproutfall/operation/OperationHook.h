#pragma once
// The operation layer's input port: the record and replay layer and the operation view reach the
// operation logic through it.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/reproduce/OperationHookForReproduce.h"
#include "sproutfall/operation/OperationLogic.h"

namespace sproutfall::operation {

class OperationHook : public lattix::core::GearHolderImpl, public lattix::reproduce::OperationHookForReproduce {
    LATTIX_GEAR_META(OperationHook)
public:
    void input(const lattix::util::EnumValue& event) override { logic->noticeEvent(event); }
    std::string toString() const override { return "[object OperationHook]"; }

    std::shared_ptr<OperationLogic> logic;
};

}  // namespace sproutfall::operation
