#pragma once
// The game-service client of the game: reports achievements and kill counts while the player is
// signed in and turns each confirmation into a recorded input; opens the service's screens,
// signing in first when needed.
#include <functional>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/context/HookPorts.h"
#include "sproutfall/gaming/IGamingClient.h"
#include "sproutfall/gaming/IGamingClientService.h"

namespace sproutfall::gaming {

class GamingClientService : public lattix::core::GearHolderImpl, public IGamingClientService {
    LATTIX_GEAR_META(GamingClientService)
public:
    // Over the game-service extension (GameServicesClient).
    GamingClientService();
    explicit GamingClientService(std::shared_ptr<IGamingClient> client);

    // A report takes the next event of its kind as its answer: a completion confirms every
    // report of that kind then pending, in the order they were made; an error drops them all.
    void submitLeaderboard(const std::string& id, int32_t value) override;
    // The value reported is always 0; the challenge only travels back in the confirmation.
    void submitAchievement(const std::string& id, const lattix::util::EnumValue& challenge) override;
    void showLeaderboards(const std::string& id) override;
    void showAchievements() override;
    bool get_authenticated() override { return client->authenticated(); }

    // Calls onSigninComplete at once when signed in; else signs in and calls one of the two on
    // the next sign-in event.
    void callbackAfterSignin(std::function<void()> onSigninComplete, std::function<void()> onSigninErrorOccurred);
    // A failed sign-in before a screen is dropped without a message.
    void commonSigninErrorHandler() {}

    // Defined out of line: the class's vtables then live in its own source file.
    std::string toString() const override;

    std::shared_ptr<context::GamingClientServiceToHook> hook;
    std::shared_ptr<IGamingClient> client;

private:
    // Nothing while signed out; else waits for the kind's next event, then reports.
    void submit(const char* completeType, const char* errorType, const lattix::util::EnumValue& confirmation,
                const std::function<void()>& report);
    // Listens once for either event type: the first to come removes both listeners and runs.
    void once(const char* completeType, const char* errorType, std::function<void()> onComplete,
              std::function<void()> onError);
    // commonSigninErrorHandler, as long as this service lives.
    std::function<void()> droppedSignin();
};

}  // namespace sproutfall::gaming
