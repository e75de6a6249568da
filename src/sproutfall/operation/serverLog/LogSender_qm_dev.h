#pragma once
// The report sender that posts to the development report endpoint.
#include "sproutfall/operation/serverLog/LogSender_qm.h"

namespace sproutfall::operation::serverLog {

class LogSender_qm_dev : public LogSender_qm {
public:
    using LogSender_qm::LogSender_qm;
    std::string getApi() const override { return hosts().development + ReportHosts::PATH; }
    std::string toString() const override { return "[object LogSender_qm_dev]"; }
};

}  // namespace sproutfall::operation::serverLog
