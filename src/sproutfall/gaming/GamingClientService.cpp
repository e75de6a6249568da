/*
 * Connects a client's events to callbacks that run once. Reports go through submit and the
 * service's screens through callbackAfterSignin; both use once to put the listeners in place
 * before the client is asked for anything. Confirmations go to hook, which must be set before a
 * report completes.
 */
#include "sproutfall/gaming/GamingClientService.h"

#include "sproutfall/context/CommonInput.h"
#include "sproutfall/gaming/GameClinetEvent.h"
#include "sproutfall/gaming/GameServicesClient.h"

namespace sproutfall::gaming {

using platform::runtime::EventDispatcher;

LATTIX_GEAR_META_TABLE(GamingClientService, lattix::core::GearHolderImpl, M::absorb("hook", &GamingClientService::hook))

GamingClientService::GamingClientService() : client(std::make_shared<GameServicesClient>()) {}

// The client must not be null, as the methods use it unchecked.
GamingClientService::GamingClientService(std::shared_ptr<IGamingClient> c) : client(std::move(c)) {}

void GamingClientService::once(const char* completeType, const char* errorType, std::function<void()> onComplete,
                               std::function<void()> onError) {
    struct Ids {
        EventDispatcher::ListenerId complete = 0;
        EventDispatcher::ListenerId error = 0;
    };
    // Shared by both listeners, because each must remove the other and the second id is known only
    // after the first listener is registered.
    auto ids = std::make_shared<Ids>();
    // The client belongs to this service, so its listeners never outlive it.
    IGamingClient* c = client.get();
    auto removeBoth = [c, ids, completeType, errorType] {
        c->removeEventListener(completeType, ids->complete);
        c->removeEventListener(errorType, ids->error);
    };
    ids->complete = c->addEventListener(completeType, [removeBoth, onComplete](platform::runtime::Event&) {
        // Removal comes before the callback, so a further event of this type raised by the
        // callback does not run it again.
        removeBoth();
        if (onComplete) onComplete();
    });
    ids->error = c->addEventListener(errorType, [removeBoth, onError](platform::runtime::Event&) {
        removeBoth();
        // submit passes no error callback; an error then only removes the listeners.
        if (onError) onError();
    });
}

void GamingClientService::submit(const char* completeType, const char* errorType,
                                 const lattix::util::EnumValue& confirmation, const std::function<void()>& report) {
    // A report made while signed out is dropped, not kept for a later sign-in.
    if (!client->authenticated()) return;
    // The closure is stored in the client, which this service holds; a strong pointer would close
    // a cycle and keep both alive while a report is pending.
    std::weak_ptr<GamingClientService> self = sharedAs<GamingClientService>();
    once(
        completeType, errorType,
        [self, confirmation] {
            if (auto s = self.lock()) s->hook->gamingClientInput(confirmation, LATTIX_POS);
        },
        nullptr);
    // Runs after the listeners are registered, so an answer that comes during the call is caught
    // too.
    report();
}

void GamingClientService::submitLeaderboard(const std::string& id, int32_t value) {
    // Capturing by reference is enough, since submit runs the report before it returns.
    submit(GameClinetEvent::LEADERBOARD_COMPLETE, GameClinetEvent::LEADERBOARD_ERROR,
           context::CommonInput::submitLeaderboardComplete(id), [&] { client->submitLeaderboard(id, value); });
}

void GamingClientService::submitAchievement(const std::string& id, const lattix::util::EnumValue& challenge) {
    submit(GameClinetEvent::ACHIEVEMENTS_COMPLETE, GameClinetEvent::ACHIEVEMENTS_ERROR,
           context::CommonInput::submitAchievementComplete(challenge), [&] { client->submitAchievement(id, 0); });
}

void GamingClientService::callbackAfterSignin(std::function<void()> onSigninComplete,
                                              std::function<void()> onSigninErrorOccurred) {
    if (client->authenticated()) {
        // Called without a check for an empty function, unlike in once, so a callback must be
        // given.
        onSigninComplete();
        return;
    }
    // Registered before signin for the same reason as in submit: the outcome may be announced
    // during the call.
    once(GameClinetEvent::SIGNIN_COMPLETE, GameClinetEvent::SIGNIN_ERROR, std::move(onSigninComplete),
         std::move(onSigninErrorOccurred));
    client->signin();
}

// Weak for the same reason as in submit, as the returned function ends up in a listener of the
// client.
std::function<void()> GamingClientService::droppedSignin() {
    std::weak_ptr<GamingClientService> self = sharedAs<GamingClientService>();
    return [self] {
        if (auto s = self.lock()) s->commonSigninErrorHandler();
    };
}

void GamingClientService::showLeaderboards(const std::string& id) {
    // A strong pointer stored in the client's own listener would make the client keep itself alive
    // until a sign-in event came.
    std::weak_ptr<IGamingClient> c = client;
    callbackAfterSignin(
        [c, id] {
            if (auto cl = c.lock()) cl->showLeaderboards(id);
        },
        droppedSignin());
}

void GamingClientService::showAchievements() {
    std::weak_ptr<IGamingClient> c = client;
    callbackAfterSignin(
        [c] {
            if (auto cl = c.lock()) cl->showAchievements();
        },
        droppedSignin());
}

std::string GamingClientService::toString() const { return "[object GamingClientService]"; }

}  // namespace sproutfall::gaming
