/*
 * Translates the extension's events into the client's own. The constructor registers one
 * forwarding listener for each row of a table, and the destructor removes them by the ids kept in
 * subscriptions_. The request methods return nothing, so a caller learns an outcome only from the
 * events dispatched here.
 */
#include "sproutfall/gaming/GameServicesClient.h"

#include <array>
#include <tuple>

#include "sproutfall/extensions/GooglePlayGameServicesEvent.h"
#include "sproutfall/gaming/GameClinetEvent.h"

namespace sproutfall::gaming {

using extensions::GooglePlayGameServices;
using extensions::GooglePlayGameServicesEvent;

GameServicesClient::GameServicesClient() : _gs(GooglePlayGameServices::getInstance()) {
    // extension event, client event, whether the client event carries the status code
    static const std::array<std::tuple<const char*, const char*, bool>, 8> map = {{
        {GooglePlayGameServicesEvent::ON_SIGN_IN_SUCCESS, GameClinetEvent::SIGNIN_COMPLETE, false},
        {GooglePlayGameServicesEvent::ON_SIGN_IN_FAIL, GameClinetEvent::SIGNIN_ERROR, true},
        {GooglePlayGameServicesEvent::ON_SIGN_OUT_SUCCESS, GameClinetEvent::SIGNOUT_COMPLETE, false},
        {GooglePlayGameServicesEvent::ON_SIGN_OUT_FAIL, GameClinetEvent::SIGNOUT_ERROR, true},
        {GooglePlayGameServicesEvent::ON_ACHIEVEMENT_SUCCESS, GameClinetEvent::ACHIEVEMENTS_COMPLETE, false},
        {GooglePlayGameServicesEvent::ON_ACHIEVEMENT_FAIL, GameClinetEvent::ACHIEVEMENTS_ERROR, true},
        {GooglePlayGameServicesEvent::ON_LEADERBOARD_SUCCESS, GameClinetEvent::LEADERBOARD_COMPLETE, false},
        {GooglePlayGameServicesEvent::ON_LEADERBOARD_FAIL, GameClinetEvent::LEADERBOARD_ERROR, true},
    }};
    for (const auto& [from, to, carriesCode] : map) {
        // Named copies, because a C++17 lambda cannot capture structured bindings.
        std::string type = to;
        const bool code = carriesCode;
        // The listener holds a bare this, which is why it has to be removed before the client is
        // gone.
        auto id = _gs->addEventListener(from, [this, type, code](platform::runtime::Event& e) {
            auto* answer = dynamic_cast<GooglePlayGameServicesEvent*>(&e);
            // The code is copied only for the failure rows: a failed sign-in with status 4 arrives
            // as SIGNIN_ERROR with errorCode 4, a successful one as SIGNIN_COMPLETE with 0. An
            // event of another class also gives 0.
            GameClinetEvent event(type, code && answer ? answer->statusCode : 0);
            dispatchEvent(event);
        });
        // Removal needs the event type as well as the id, so both are kept.
        subscriptions_.emplace_back(from, id);
    }
}

GameServicesClient::~GameServicesClient() {
    // The extension outlives every client.
    for (const auto& [type, id] : subscriptions_) _gs->removeEventListener(type, id);
}

bool GameServicesClient::authenticated() { return _gs->authenticated(); }

// Where the extension is not supported this does nothing and dispatches no event of its own.
void GameServicesClient::signin() {
    if (GooglePlayGameServices::isSupported()) _gs->signIn();
}

void GameServicesClient::signout() {
    if (GooglePlayGameServices::isSupported()) _gs->signOut();
}

void GameServicesClient::showAchievements() { _gs->showStandardAchievements(); }

void GameServicesClient::showLeaderboards(const std::string& id) { _gs->showStandardLeaderboards(id); }

void GameServicesClient::submitAchievement(const std::string& id, int32_t value) { _gs->reportAchievement(id, value); }

void GameServicesClient::submitLeaderboard(const std::string& id, double value) { _gs->reportLeaderboard(id, value); }

}  // namespace sproutfall::gaming
