#pragma once
// The online game-server client: each request goes out as a form POST and its JSON answer, or
// its failure, comes back as exactly one input of the calling scene through the hook.
#include <functional>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/util/EnumValue.h"
#include "platform/http/HttpClient.h"
#include "sproutfall/context/HookPorts.h"
#include "sproutfall/gaming/GameServerHosts.h"
#include "sproutfall/gaming/IHttpRequestService.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::gaming {

class HttpRequestService : public lattix::core::GearHolderImpl, public IHttpRequestService {
    LATTIX_GEAR_META(HttpRequestService)
public:
    // Talks to the default hosts through a libcurl client made on the first request.
    HttpRequestService();
    // Talks to the given hosts; without a client, one is made as by the default constructor.
    HttpRequestService(std::shared_ptr<platform::http::HttpClient> client, GameServerHosts hosts);

    // A status check never fails: an answer without a readable level, or no answer, gives 0.
    void statusCheck(const std::string& usrId, const std::string& uuid) override;
    // Succeeds on result_code "0" with usrId and servertime present.
    void signup(const std::string& uuid) override;
    // Succeeds on result_code "1" with relation_code and password present.
    void jsonRecord(const std::string& usrId, const std::string& uuid, const std::string& saveData) override;
    // Succeeds on result_code "1" with save_data present.
    void jsonRead(const std::string& uuid, const std::string& relationCode, const std::string& password) override;

    // What each request makes of an answer text: the one input it raises.
    static lattix::util::EnumValue statusCheckAnswer(const std::string& text);
    static lattix::util::EnumValue signupAnswer(const std::string& text);
    static lattix::util::EnumValue jsonRecordAnswer(const std::string& text);
    static lattix::util::EnumValue jsonReadAnswer(const std::string& text);

    // Defined out of line: the class's vtables then live in its own source file.
    std::string toString() const override;

    std::shared_ptr<context::HttpRequestServiceToHook> hook;
    std::shared_ptr<config::DevConfig> devConfig;

private:
    void send(const platform::http::HttpRequest& request,
              std::function<lattix::util::EnumValue(const std::string&)> readAnswer, lattix::util::EnumValue failure);
    platform::http::HttpClient& client();

    std::shared_ptr<platform::http::HttpClient> client_;
    GameServerHosts hosts_;
};

}  // namespace sproutfall::gaming
