#pragma once
// The contract of the report sender named by the build configuration: posts one report (its name,
// its serialized payload and its error number, or "log") to the report endpoint.
#include <string>

#include "lattix/core/GearHolderLow.h"

namespace sproutfall::operation {

class LogSender : public virtual lattix::core::GearHolder {
public:
    virtual void sendLog(const std::string& errorDesc, const std::string& playData, const std::string& errorId) = 0;
};

}  // namespace sproutfall::operation
