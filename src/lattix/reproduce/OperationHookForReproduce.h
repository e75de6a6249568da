#pragma once
// What the driver calls to tell the operation layer of log growth (an OperationHookEvent value).
#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"

namespace lattix::reproduce {

class OperationHookForReproduce : public virtual util::Object {
public:
    virtual void input(const util::EnumValue& event) = 0;
};

}  // namespace lattix::reproduce
