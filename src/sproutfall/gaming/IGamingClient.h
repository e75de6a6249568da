#pragma once
// A game-service client: reports and screens by call, outcomes announced as GameClinetEvents to
// the listeners of each type, in the order they were added.
#include <cstdint>
#include <string>

#include "platform/runtime/EventDispatcher.h"

namespace sproutfall::gaming {

class IGamingClient : public platform::runtime::EventDispatcher {
public:
    virtual bool authenticated() = 0;
    virtual void signin() = 0;
    virtual void signout() = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards(const std::string& id) = 0;
    virtual void submitAchievement(const std::string& id, int32_t value) = 0;
    virtual void submitLeaderboard(const std::string& id, double value) = 0;
};

}  // namespace sproutfall::gaming
