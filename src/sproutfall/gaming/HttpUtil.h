#pragma once
// Builds the game server's four requests: the server for the build kind, the request's path and
// its form fields in the order the server reads them.
#include <string>

#include "platform/http/HttpRequest.h"
#include "sproutfall/gaming/GameServerHosts.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::gaming {

class HttpUtil {
public:
    static constexpr const char* API = "sproutfall";
    static constexpr const char* SIGNUP_PATH = "/sproutfall/tool/signup";
    static constexpr const char* STATUS_CHECK_PATH = "/sproutfall/tool/status_check";
    static constexpr const char* JSON_RECORD_PATH = "/sproutfall/tool/json_record";
    static constexpr const char* JSON_READ_PATH = "/sproutfall/tool/json_read";

    // Text as one component of a web address: UTF-8, every byte but the letters, the digits and
    // - _ . ! ~ * ' ( ) written as %XX with upper-case hex digits.
    static std::string encodeURIComponent(const std::string& text);

    // The server's base address for the configuration's build kind.
    static const std::string& getPrefex(const GameServerHosts& hosts, const config::DevConfig& devConfig);

    // api, resource, version, UUID
    static platform::http::HttpRequest createHttpSignup(const std::string& uuid, const GameServerHosts& hosts,
                                                        const config::DevConfig& devConfig);
    // api, resource, usrId, version, UUID
    static platform::http::HttpRequest createHttpStatusCheck(const std::string& usrId, const std::string& uuid,
                                                             const GameServerHosts& hosts,
                                                             const config::DevConfig& devConfig);
    // api, usrId, UUID, version, save_data
    static platform::http::HttpRequest createHttpJsonRecord(const std::string& usrId, const std::string& uuid,
                                                            const std::string& saveData, const GameServerHosts& hosts,
                                                            const config::DevConfig& devConfig);
    // api, UUID, relation_code, password
    static platform::http::HttpRequest createHttpJsonRead(const std::string& uuid, const std::string& relationCode,
                                                          const std::string& password, const GameServerHosts& hosts,
                                                          const config::DevConfig& devConfig);
};

}  // namespace sproutfall::gaming
