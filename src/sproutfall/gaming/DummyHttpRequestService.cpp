/*
 * Answers requests without a server: each request method gives answerLater a function that makes
 * its input, a timer runs that function, and the result goes to the hook. The hook is first used
 * when the timer fires, so it must be set by then.
 */
#include "sproutfall/gaming/DummyHttpRequestService.h"

#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/UIDUtil.h"

namespace sproutfall::gaming {

using lattix::util::EnumValue;
using scene::option::GameOptionSceneInput;
using scene::signup::SignupSceneInput;

LATTIX_GEAR_META_TABLE(DummyHttpRequestService, lattix::core::GearHolderImpl,
                       M::absorb("hook", &DummyHttpRequestService::hook))

void DummyHttpRequestService::statusCheck(const std::string&, const std::string&) {
    answerLater([] { return SignupSceneInput::statusCheckSucceed(0); });
}

void DummyHttpRequestService::signup(const std::string&) {
    // Each answer draws its own id, so two sign-ups do not share one; the uuid passed in plays no
    // part.
    answerLater([] { return SignupSceneInput::signupSucceed(util::UIDUtil::createUID(), "0", 0); });
}

void DummyHttpRequestService::jsonRecord(const std::string&, const std::string&, const std::string&) {
    answerLater([] { return GameOptionSceneInput::of(GameOptionSceneInput::JsonRecordFailed); });
}

void DummyHttpRequestService::jsonRead(const std::string&, const std::string&, const std::string&) {
    answerLater([] { return GameOptionSceneInput::of(GameOptionSceneInput::JsonReadFailed); });
}

// Takes a function rather than a finished input, so that the input is made only when it is
// delivered.
void DummyHttpRequestService::answerLater(std::function<EnumValue()> makeAnswer) {
    // The caller finishes its own handling (its wait dialog) before the answer comes.
    std::weak_ptr<DummyHttpRequestService> self = sharedAs<DummyHttpRequestService>();
    // The timer holds only a weak pointer and does not prolong the service's life. If the service
    // is gone when it fires, no input is made or sent.
    util::PlatformContext::setTimeout(1, [self, makeAnswer = std::move(makeAnswer)] {
        if (auto s = self.lock()) s->hook->httpRequestInput(makeAnswer(), LATTIX_POS);
    });
}

std::string DummyHttpRequestService::toString() const { return "[object DummyHttpRequestService]"; }

}  // namespace sproutfall::gaming
