#pragma once
// The game-service client over the game-service extension: calls go to the extension's single
// instance, and its eight events come back as the client's own.
#include <memory>
#include <utility>
#include <vector>

#include "sproutfall/extensions/GooglePlayGameServices.h"
#include "sproutfall/gaming/IGamingClient.h"

namespace sproutfall::gaming {

class GameServicesClient : public IGamingClient {
public:
    // Takes the extension's instance (opening it on first use) and listens to it.
    GameServicesClient();
    ~GameServicesClient() override;

    bool authenticated() override;
    void signin() override;
    void signout() override;
    void showAchievements() override;
    void showLeaderboards(const std::string& id) override;
    void submitAchievement(const std::string& id, int32_t value) override;
    void submitLeaderboard(const std::string& id, double value) override;

    std::shared_ptr<extensions::GooglePlayGameServices> _gs;

private:
    std::vector<std::pair<std::string, platform::runtime::EventDispatcher::ListenerId>> subscriptions_;
};

}  // namespace sproutfall::gaming
