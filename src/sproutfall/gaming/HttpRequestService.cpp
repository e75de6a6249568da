/*
 * Posts requests to the game server and turns each reply into a scene input. A request method lets
 * HttpUtil build the request and gives send a reader for the reply's body and an input for
 * failure; send passes the outcome to the hook when the client calls back. The readers depend only
 * on the text they get. devConfig must be set before a request is made, and hook before its answer
 * arrives.
 */
#include "sproutfall/gaming/HttpRequestService.h"

#include "platform/http/CurlHttpClient.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/gaming/HttpUtil.h"
#include "sproutfall/gaming/_HttpRequestService/ServerAnswer.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::gaming {

using _HttpRequestService::ServerAnswer;
using lattix::util::EnumValue;
using scene::option::GameOptionSceneInput;
using scene::signup::SignupSceneInput;

LATTIX_GEAR_META_TABLE(HttpRequestService, lattix::core::GearHolderImpl, M::absorb("hook", &HttpRequestService::hook),
                       M::absorb("devConfig", &HttpRequestService::devConfig))

HttpRequestService::HttpRequestService() = default;

// A null client is accepted: client() then makes the curl one on first use.
HttpRequestService::HttpRequestService(std::shared_ptr<platform::http::HttpClient> client, GameServerHosts hosts)
    : client_(std::move(client)), hosts_(std::move(hosts)) {}

platform::http::HttpClient& HttpRequestService::client() {
    // Made on the first request, so the platform runtime is asked for only then; a client given to
    // the constructor is kept.
    if (!client_) client_ = std::make_shared<platform::http::CurlHttpClient>(util::PlatformContext::runtime());
    return *client_;
}

void HttpRequestService::statusCheck(const std::string& usrId, const std::string& uuid) {
    // A status check that cannot be read is taken as one that gave no report level.
    send(HttpUtil::createHttpStatusCheck(usrId, uuid, hosts_, *devConfig), &statusCheckAnswer,
         SignupSceneInput::statusCheckSucceed(0));
}

void HttpRequestService::signup(const std::string& uuid) {
    // An HTTP error and a refused or unreadable reply give the same SignupFailed, so the scene
    // cannot tell them apart.
    send(HttpUtil::createHttpSignup(uuid, hosts_, *devConfig), &signupAnswer,
         SignupSceneInput::of(SignupSceneInput::SignupFailed));
}

void HttpRequestService::jsonRecord(const std::string& usrId, const std::string& uuid, const std::string& saveData) {
    send(HttpUtil::createHttpJsonRecord(usrId, uuid, saveData, hosts_, *devConfig), &jsonRecordAnswer,
         GameOptionSceneInput::of(GameOptionSceneInput::JsonRecordFailed));
}

void HttpRequestService::jsonRead(const std::string& uuid, const std::string& relationCode,
                                  const std::string& password) {
    send(HttpUtil::createHttpJsonRead(uuid, relationCode, password, hosts_, *devConfig), &jsonReadAnswer,
         GameOptionSceneInput::of(GameOptionSceneInput::JsonReadFailed));
}

// The failure input is made before the request goes out and stored with it. The details of an
// HttpError are dropped; the receiving scene learns only that the request failed.
void HttpRequestService::send(const platform::http::HttpRequest& request,
                              std::function<EnumValue(const std::string&)> readAnswer, EnumValue failure) {
    // A pending request does not keep the service alive; an answer that comes after its end is
    // dropped and no input is sent.
    std::weak_ptr<HttpRequestService> self = sharedAs<HttpRequestService>();
    client().post(
        request,
        [self, readAnswer](const std::string& body) {
            if (auto s = self.lock()) s->hook->httpRequestInput(readAnswer(body), LATTIX_POS);
        },
        [self, failure](const platform::http::HttpError&) {
            if (auto s = self.lock()) s->hook->httpRequestInput(failure, LATTIX_POS);
        });
}

// A reply whose level reads as 3 gives statusCheckSucceed(3); one that cannot be parsed gives
// level 0, the same input send uses for an HTTP error.
EnumValue HttpRequestService::statusCheckAnswer(const std::string& text) {
    auto answer = ServerAnswer::parse(text);
    // Whatever result_code says, the game goes on with the level the server gave.
    return SignupSceneInput::statusCheckSucceed(answer ? answer->integer("report_play_data_level") : 0);
}

EnumValue HttpRequestService::signupAnswer(const std::string& text) {
    auto answer = ServerAnswer::parse(text);
    // Sign-up reports success with "0", while the two data-transfer replies below use "1"; the
    // codes must not be unified.
    if (answer && answer->resultCodeIs("0")) {
        auto userId = answer->text("usrId");
        auto serverTime = answer->text("servertime");
        // Without a user id the device would stay unregistered while believing itself signed up.
        if (userId && serverTime)
            return SignupSceneInput::signupSucceed(*userId, *serverTime, answer->integer("report_play_data_level"));
    }
    return SignupSceneInput::of(SignupSceneInput::SignupFailed);
}

// Succeeds only with result code "1" and both texts present: a reply with a relation_code but no
// password gives JsonRecordFailed. jsonRead asks for both, so one without the other could not
// fetch the save.
EnumValue HttpRequestService::jsonRecordAnswer(const std::string& text) {
    auto answer = ServerAnswer::parse(text);
    if (answer && answer->resultCodeIs("1")) {
        auto code = answer->text("relation_code");
        auto password = answer->text("password");
        if (code && password) return GameOptionSceneInput::jsonRecordSucceed(*code, *password);
    }
    return GameOptionSceneInput::of(GameOptionSceneInput::JsonRecordFailed);
}

EnumValue HttpRequestService::jsonReadAnswer(const std::string& text) {
    auto answer = ServerAnswer::parse(text);
    if (answer && answer->resultCodeIs("1")) {
        // The save text is passed on as received; nothing here checks its content. A reply without
        // save_data falls through to the failure below, even with result code "1".
        if (auto saveText = answer->text("save_data")) return GameOptionSceneInput::jsonReadSucceed(*saveText);
    }
    return GameOptionSceneInput::of(GameOptionSceneInput::JsonReadFailed);
}

std::string HttpRequestService::toString() const { return "[object HttpRequestService]"; }

}  // namespace sproutfall::gaming
