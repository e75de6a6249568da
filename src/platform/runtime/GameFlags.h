#pragma once
// The command line of the game, parsed in one place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::runtime {

struct GameFlags {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<int64_t> frames;          // stop after this many frames
    std::optional<std::string> screenshot;  // PNG written at exit
    std::optional<std::string> saveDir;     // storage folder instead of the per-user one
    std::optional<uint32_t> seed;           // fixes the platform random source
    std::optional<std::string> script;      // scripted touches and keys
    std::optional<std::string> record;      // record log written at exit
    std::optional<std::string> replay;      // record log to replay
    bool online = false;                    // the online profile: a real game server
    std::optional<std::string> server;      // the game server's scheme, host and port
    std::optional<std::string> stage;       // the stage whose battle the run enters after start-up
};

struct GameFlagsResult {
    std::optional<GameFlags> flags;  // empty when the command line is bad
    std::string error;               // one line, set when flags is empty
};

class GameFlagsParser {
public:
    // `stages` are the names --stage takes; the game knows them, the runtime does not.
    static GameFlagsResult parse(const std::vector<std::string>& args, const std::vector<std::string>& stages = {});
    static std::string helpText(const std::vector<std::string>& stages = {});
    // Whether the text is a game server's address as --server takes it: "https://HOST[:PORT]",
    // or "http://HOST[:PORT]" for a loopback host only (127.x.x.x, localhost, [::1]); no path,
    // query or user part. Says why not in `why`.
    static bool isServerAddress(const std::string& text, std::string& why);
};

}  // namespace platform::runtime
