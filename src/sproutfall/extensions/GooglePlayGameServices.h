#pragma once
// The game-service extension as the game sees it: sign-in, achievement and leaderboard reports
// and the service's own screens as named operations, and its status events as typed events. One
// instance per program.
#include <memory>
#include <string>

#include "platform/runtime/EventDispatcher.h"
#include "sproutfall/extensions/ExtensionContext.h"

namespace sproutfall::extensions {

class GooglePlayGameServices : public platform::runtime::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "quillmark.ane.gaming.GooglePlayGameServicesANE";

    // Whether the platform has the game service: on a phone its maker text names Android; on
    // this platform the desktop stand-in serves it.
    static bool isSupported();
    // The instance, made on the first call; fails when the platform has no such extension.
    static const std::shared_ptr<GooglePlayGameServices>& getInstance();
    // Forgets the instance, so that the next getInstance() opens the extension anew. For tests.
    static void resetForTest();

    // Fails when an instance exists already, and when the extension cannot be opened.
    GooglePlayGameServices();

    // Asks the extension each time; anything but a boolean answer counts as signed out.
    bool authenticated();
    // The rest call the extension only where it is supported; their results are not used.
    void signIn();
    void signOut();
    void reportAchievement(const std::string& achievementId, double percent = 0);
    void showStandardAchievements();
    void reportLeaderboard(const std::string& leaderboardId, double value = 0);
    void showStandardLeaderboards(const std::string& category);

    // A status event of the extension: one of the eight codes becomes an event of that type with
    // the level's leading integer as its status code; any other code is ignored.
    void onStatus(const std::string& code, const std::string& level);

private:
    void callIfSupported(const std::string& operation, const std::vector<lattix::util::Value>& args = {});

    std::shared_ptr<ExtensionContext> _context;
};

}  // namespace sproutfall::extensions
