/*
 * Plays the game service from a JSON file, with no copy of the state held in memory. An operation
 * loads the file, changes the loaded state where needed and stores it whole, and sign-in, sign-out
 * and reports then send a status event saying how that went. Because the file is read anew each
 * time, separate contexts see the same state. The show operations write their lists to the log and
 * send no event.
 */
#include "sproutfall/extensions/LocalGameServicesExtension.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "logging/Note.h"
#include "sproutfall/save/PosixSaveFileSystem.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::extensions {

using lattix::util::Value;

namespace {

constexpr const char* TEMPORARY_NAME = "game-service.json.tmp";

// Made anew for each use, so a storage folder changed in the runtime takes effect at the next
// operation.
save::PosixSaveFileSystem storage() {
    return save::PosixSaveFileSystem(util::PlatformContext::runtime().storageFolder().string());
}

logging::Note& note() {
    static logging::Note n({logging::CommonTag::of(logging::CommonTag::Common)});
    return n;
}

// One bad entry rejects the whole object. The map may be partly filled by then, which does no harm
// because parse() drops the state on false.
bool readScores(const nlohmann::json& j, std::map<std::string, double>& out) {
    if (!j.is_object()) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_number() || !std::isfinite(it.value().get<double>())) return false;
        out[it.key()] = it.value().get<double>();
    }
    return true;
}

std::optional<LocalGameServicesExtension::State> parse(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so ends at the next check.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    LocalGameServicesExtension::State s;
    auto signedIn = j.find("signedIn");
    if (signedIn != j.end()) {
        if (!signedIn->is_boolean()) return std::nullopt;
        s.signedIn = signedIn->get<bool>();
    }
    // A missing member keeps its default, while one of the wrong kind rejects the file: {} gives a
    // signed-out state with empty maps, but {"achievements": []} gives nullopt.
    for (auto [key, map] : {std::pair{"achievements", &s.achievements}, std::pair{"leaderboards", &s.leaderboards}}) {
        auto it = j.find(key);
        if (it != j.end() && !readScores(*it, *map)) return std::nullopt;
    }
    return s;
}

}  // namespace

// Gives an empty state on any failure instead of throwing. A file that cannot be read stays where
// it is; one that is read but does not parse is renamed first.
LocalGameServicesExtension::State LocalGameServicesExtension::load() {
    auto files = storage();
    std::optional<std::string> text;
    try {
        text = files.read(FILE_NAME);
    } catch (const std::exception& e) {
        note().log(std::string("the local game service cannot read its file: ") + e.what(), LATTIX_POS);
        return {};
    }
    if (!text) return {};
    if (auto state = parse(*text)) return *state;
    note().log(std::string("the local game service's file is broken; it is kept as ") + BAD_FILE_NAME, LATTIX_POS);
    // Setting the file aside is a best effort: if it fails, the broken file stays and the next
    // load meets it again.
    try {
        files.replace(FILE_NAME, BAD_FILE_NAME);
    } catch (const std::exception&) {}
    return {};
}

bool LocalGameServicesExtension::store(const State& state) {
    // The maps start as explicit objects so that an empty one is written as {}. A null there would
    // make parse() reject the file on the next load.
    nlohmann::json j = {{"signedIn", state.signedIn},
                        {"achievements", nlohmann::json::object()},
                        {"leaderboards", nlohmann::json::object()}};
    for (const auto& [id, percent] : state.achievements) j["achievements"][id] = percent;
    for (const auto& [id, value] : state.leaderboards) j["leaderboards"][id] = value;
    try {
        auto files = storage();
        // The full text is written under the temporary name before it takes the real one, so a
        // failed write leaves the old file in place. A failure in syncFolder() returns false
        // although the new file is already there.
        files.writeSynced(TEMPORARY_NAME, j.dump(2) + "\n");
        files.replace(TEMPORARY_NAME, FILE_NAME);
        files.syncFolder();
        return true;
    } catch (const std::exception& e) {
        note().log(std::string("the local game service cannot write its file: ") + e.what(), LATTIX_POS);
        return false;
    }
}

// Apart from "isSigned", the operations return a null value. An unknown name leaves through the
// exception that unknownOperation() throws, so it never reaches the final return.
Value LocalGameServicesExtension::call(const std::string& operation, const std::vector<Value>& args) {
    if (operation == "isSigned") return load().signedIn;
    if (operation == "signIn")
        signInOut(true);
    else if (operation == "signOut")
        signInOut(false);
    else if (operation == "reportAchievemnt")
        report(args, true);
    else if (operation == "reportLeaderboard")
        report(args, false);
    else if (operation == "showAchievements")
        show("achievements", load().achievements);
    else if (operation == "showLeaderboards")
        showLeaderboard(args);
    else
        unknownOperation("the local game service", operation);
    return {};
}

// Loads before storing so that the scores survive a change of sign-in state; storing a fresh State
// would erase them.
void LocalGameServicesExtension::signInOut(bool in) {
    State state = load();
    state.signedIn = in;
    const bool stored = store(state);
    if (in)
        statusLater(stored ? "ON_SIGN_IN_SUCCESS" : "ON_SIGN_IN_FAIL", stored ? LEVEL_OK : LEVEL_STORAGE_FAILED);
    else
        statusLater(stored ? "ON_SIGN_OUT_SUCCESS" : "ON_SIGN_OUT_FAIL", stored ? LEVEL_OK : LEVEL_STORAGE_FAILED);
}

// Checks run in a fixed order, arguments before sign-in before storage, and the first that fails
// picks the level. A malformed report from a signed-out player therefore gets LEVEL_BAD_ARGUMENTS.
void LocalGameServicesExtension::report(const std::vector<Value>& args, bool achievement) {
    const char* success = achievement ? "ON_ACHIEVEMENT_SUCCESS" : "ON_LEADERBOARD_SUCCESS";
    const char* failure = achievement ? "ON_ACHIEVEMENT_FAIL" : "ON_LEADERBOARD_FAIL";
    if (args.size() != 2 || !args[0].isText() || args[0].asText().empty() || !args[1].isNumber() ||
        !std::isfinite(args[1].asReal()))
        return statusLater(failure, LEVEL_BAD_ARGUMENTS);
    State state = load();
    if (!state.signedIn) return statusLater(failure, LEVEL_NOT_SIGNED_IN);
    // A reference into state, so that the store() below writes the changed map; a copy would lose
    // the report.
    auto& entries = achievement ? state.achievements : state.leaderboards;
    const std::string& id = args[0].asText();
    const double value = args[1].asReal();
    // A report unlocks the achievement whatever its percent; the best of the reports is kept.
    auto [it, added] = entries.emplace(id, value);
    // With 40 kept, a report of 25 leaves 40 and one of 60 raises it to 60. A first report stands
    // as given, even a negative one.
    if (!added) it->second = std::max(it->second, value);
    const bool stored = store(state);
    statusLater(stored ? success : failure, stored ? LEVEL_OK : LEVEL_STORAGE_FAILED);
}

// A missing argument means the empty id, and an id without a score is logged as "none"; neither is
// an error.
void LocalGameServicesExtension::showLeaderboard(const std::vector<Value>& args) {
    const std::string id = args.empty() ? std::string() : args[0].toString();
    std::map<std::string, double> entries;
    State state = load();
    if (auto it = state.leaderboards.find(id); it != state.leaderboards.end()) entries.insert(*it);
    show("leaderboard " + id, entries);
}

void LocalGameServicesExtension::show(const std::string& what, const std::map<std::string, double>& entries) {
    // The desktop has no game-service screen: the list goes to the log.
    std::string text = "game service " + what + ":";
    // An empty achievements map logs "game service achievements: none"; otherwise the entries
    // follow in order of id, which is the map's own order.
    if (entries.empty()) text += " none";
    for (const auto& [id, value] : entries) text += " " + id + "=" + lattix::util::realToText(value);
    note().log(text, LATTIX_POS);
}

}  // namespace sproutfall::extensions
