#pragma once
// An outcome announced by a game-service client: sign-in and sign-out, achievement and
// leaderboard reports; failures carry the service's code.
#include <cstdint>
#include <string>

#include "platform/runtime/Event.h"

namespace sproutfall::gaming {

struct GameClinetEvent : platform::runtime::Event {
    static constexpr const char* SIGNIN_ERROR = "signInError";
    static constexpr const char* SIGNIN_COMPLETE = "signInComplete";
    static constexpr const char* SIGNOUT_ERROR = "signOutError";
    static constexpr const char* SIGNOUT_COMPLETE = "signOutComplete";
    static constexpr const char* ACHIEVEMENTS_ERROR = "achievementsError";
    static constexpr const char* ACHIEVEMENTS_COMPLETE = "achievementsComplete";
    static constexpr const char* LEADERBOARD_ERROR = "leaderboardError";
    static constexpr const char* LEADERBOARD_COMPLETE = "leaderboardComplete";

    explicit GameClinetEvent(std::string type_, int32_t errorCode_ = 0)
        : Event(std::move(type_)), errorCode(errorCode_) {}

    int32_t errorCode = 0;
};

}  // namespace sproutfall::gaming
