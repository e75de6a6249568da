/*
 * Assembles the form POSTs for the game server but sends none of them. Each builder takes the base
 * address through getPrefex, appends its path and then adds the fields one by one, handing the
 * values over as they came. encodeURIComponent stands apart from the builders: it serves text that
 * goes into an address, such as the share page's query.
 */
#include "sproutfall/gaming/HttpUtil.h"

#include <string_view>

#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"

namespace sproutfall::gaming {

using context::GlobalStatus;
using platform::http::HttpRequest;

std::string HttpUtil::encodeURIComponent(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: where char is signed, a byte above 0x7F would be negative and c
    // >> 4 would index outside kHex.
    for (unsigned char c : text) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          std::string_view("-_.!~*'()").find(char(c)) != std::string_view::npos;
        // A percent sign is not among the kept characters, so text that is already encoded gets
        // encoded again: "%20" becomes "%2520".
        if (kept) {
            out += char(c);
        } else {
            // The high half of the byte comes first: a space, 0x20, gives "%20", and the two UTF-8
            // bytes of é give "%C3%A9".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

const std::string& HttpUtil::getPrefex(const GameServerHosts& hosts, const config::DevConfig& devConfig) {
    return hosts.forBuild(devConfig.buildKind);
}

// Sends no usrId, since the user id is what a successful signup brings back.
HttpRequest HttpUtil::createHttpSignup(const std::string& uuid, const GameServerHosts& hosts,
                                       const config::DevConfig& devConfig) {
    HttpRequest r(getPrefex(hosts, devConfig) + SIGNUP_PATH);
    r.addField("api", API)
        .addField("resource", GlobalStatus::RESOURCE_VERSION)
        .addField("version", GlobalStatus::APP_VERSION)
        .addField("UUID", uuid);
    return r;
}

HttpRequest HttpUtil::createHttpStatusCheck(const std::string& usrId, const std::string& uuid,
                                            const GameServerHosts& hosts, const config::DevConfig& devConfig) {
    HttpRequest r(getPrefex(hosts, devConfig) + STATUS_CHECK_PATH);
    r.addField("api", API)
        .addField("resource", GlobalStatus::RESOURCE_VERSION)
        .addField("usrId", usrId)
        .addField("version", GlobalStatus::APP_VERSION)
        .addField("UUID", uuid);
    return r;
}

HttpRequest HttpUtil::createHttpJsonRecord(const std::string& usrId, const std::string& uuid,
                                           const std::string& saveData, const GameServerHosts& hosts,
                                           const config::DevConfig& devConfig) {
    HttpRequest r(getPrefex(hosts, devConfig) + JSON_RECORD_PATH);
    r.addField("api", API)
        .addField("usrId", usrId)
        .addField("UUID", uuid)
        .addField("version", GlobalStatus::APP_VERSION)
        .addField("save_data", saveData);
    return r;
}

// The save is asked for by the relation code and password that a successful jsonRecord handed out,
// so no usrId goes along.
HttpRequest HttpUtil::createHttpJsonRead(const std::string& uuid, const std::string& relationCode,
                                         const std::string& password, const GameServerHosts& hosts,
                                         const config::DevConfig& devConfig) {
    HttpRequest r(getPrefex(hosts, devConfig) + JSON_READ_PATH);
    r.addField("api", API)
        .addField("UUID", uuid)
        .addField("relation_code", relationCode)
        .addField("password", password);
    return r;
}

}  // namespace sproutfall::gaming
