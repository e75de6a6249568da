#pragma once
// The desktop stand-in of the game-service extension: a local game service whose sign-in state,
// unlocked achievements and best leaderboard scores live in "game-service.json" in the storage
// folder. It answers sign-in and reports with the extension's status events, between frames.
//
// The file, a JSON object:
//   "signedIn"      true while the player is signed in
//   "achievements"  achievement id -> the highest percent reported
//   "leaderboards"  leaderboard id -> the best value reported
// A file that cannot be read as such is set aside as "game-service.json.bad" and the service
// starts over from an empty state.
#include <map>
#include <string>

#include "sproutfall/extensions/DesktopExtensionContext.h"

namespace sproutfall::extensions {

class LocalGameServicesExtension : public DesktopExtensionContext {
public:
    static constexpr const char* FILE_NAME = "game-service.json";
    static constexpr const char* BAD_FILE_NAME = "game-service.json.bad";

    // Level texts of the status events.
    static constexpr const char* LEVEL_OK = "0";
    static constexpr const char* LEVEL_STORAGE_FAILED = "1";
    static constexpr const char* LEVEL_NOT_SIGNED_IN = "2";
    static constexpr const char* LEVEL_BAD_ARGUMENTS = "3";

    // "isSigned", "signIn", "signOut", "reportAchievemnt" (id, percent), "showAchievements",
    // "reportLeaderboard" (id, value), "showLeaderboards" (id).
    lattix::util::Value call(const std::string& operation, const std::vector<lattix::util::Value>& args) override;

    struct State {
        bool signedIn = false;
        std::map<std::string, double> achievements;
        std::map<std::string, double> leaderboards;
    };
    // What the storage folder holds now.
    static State load();

private:
    // Writes the state atomically; false when it could not be written.
    static bool store(const State& state);
    void signInOut(bool in);
    void report(const std::vector<lattix::util::Value>& args, bool achievement);
    void showLeaderboard(const std::vector<lattix::util::Value>& args);
    void show(const std::string& what, const std::map<std::string, double>& entries);
};

}  // namespace sproutfall::extensions
