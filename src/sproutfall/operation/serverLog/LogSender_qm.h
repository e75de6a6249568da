#pragma once
// The report sender of every build profile: posts a report as a URL-encoded form to the
// production report endpoint, once, and only logs what comes back.
#include <deque>
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "logging/Note.h"
#include "platform/http/HttpClient.h"
#include "sproutfall/operation/LogSender.h"
#include "sproutfall/operation/serverLog/ReportHosts.h"

namespace sproutfall::context {
class GlobalStatus;
}

namespace sproutfall::operation::serverLog {

class LogSender_qm : public lattix::core::GearHolderImpl, public LogSender {
    LATTIX_GEAR_META(LogSender_qm)
public:
    // What the form carries for the player while no save record (or no sign-up) gives an id.
    static constexpr const char* UNKNOWN_ID = "unknownId";

    // Posts through a libcurl client made on the first report, to the default hosts.
    LogSender_qm();
    LogSender_qm(std::shared_ptr<platform::http::HttpClient> client, ReportHosts hosts);

    // Reports go out one at a time, in the order they were made, so that an error's record log
    // never reaches the endpoint before its error list.
    void sendLog(const std::string& errorDesc, const std::string& playData, const std::string& errorId) override;
    // The endpoint address.
    virtual std::string getApi() const;
    // The request's answer handlers.
    void complete(const std::string& answer);
    void error(const platform::http::HttpError& event);
    // The form of a report, fields in the order they are sent.
    platform::http::HttpRequest createRequest(const std::string& errorDesc, const std::string& playData,
                                              const std::string& errorId) const;
    std::string toString() const override { return "[object LogSender_qm]"; }

    logging::Note note;
    std::shared_ptr<context::GlobalStatus> globalStatus;

protected:
    const ReportHosts& hosts() const { return hosts_; }

private:
    platform::http::HttpClient& client();
    void postNext();

    std::shared_ptr<platform::http::HttpClient> client_;
    std::deque<platform::http::HttpRequest> waiting_;
    bool posting_ = false;
    ReportHosts hosts_;
};

}  // namespace sproutfall::operation::serverLog
