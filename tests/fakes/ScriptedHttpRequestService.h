#pragma once
// A game-server client for shell tests: it records each request and answers it, 1 ms later
// through the hook as the offline service does, with the next answer the test queued; with none
// queued the request is left unanswered, so the game waits where it asked.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/context/HookPorts.h"
#include "sproutfall/gaming/IHttpRequestService.h"
#include "sproutfall/util/PlatformContext.h"

namespace fakes {

class ScriptedHttpRequestService : public lattix::core::GearHolderImpl, public sproutfall::gaming::IHttpRequestService {
public:
    ScriptedHttpRequestService() {
        gear.disableAutoInitialize();
        gear.runHandlerList().add(
            [this] { hook = gear.absorb<sproutfall::context::HttpRequestServiceToHook>(LATTIX_POS); }, LATTIX_POS);
    }

    void statusCheck(const std::string& usrId, const std::string& uuid) override {
        answer("statusCheck(" + usrId + ", " + uuid + ")");
    }
    void signup(const std::string& uuid) override { answer("signup(" + uuid + ")"); }
    void jsonRecord(const std::string& usrId, const std::string&, const std::string&) override {
        answer("jsonRecord(" + usrId + ")");
    }
    void jsonRead(const std::string& uuid, const std::string&, const std::string&) override {
        answer("jsonRead(" + uuid + ")");
    }
    std::string toString() const override { return "[object ScriptedHttpRequestService]"; }

    std::vector<std::string> requests;
    std::deque<lattix::util::EnumValue> answers;
    std::shared_ptr<sproutfall::context::HttpRequestServiceToHook> hook;

private:
    void answer(const std::string& request) {
        requests.push_back(request);
        if (answers.empty()) return;
        auto next = answers.front();
        answers.pop_front();
        std::weak_ptr<ScriptedHttpRequestService> self = sharedAs<ScriptedHttpRequestService>();
        sproutfall::util::PlatformContext::setTimeout(1, [self, next] {
            if (auto s = self.lock()) s->hook->httpRequestInput(next, LATTIX_POS);
        });
    }
};

}  // namespace fakes
