/*
 * Turns the command line into a GameFlags value or a single error line. parse walks the arguments
 * once, checks each value as it meets it, and looks at combinations of flags only after the walk,
 * so flags may come in any order. The first problem ends the parse and no flags are returned with
 * it. isServerAddress does the checking for --server by splitting the text into scheme, host and
 * port, and helpText builds the usage text around the stage names.
 */
#include "platform/runtime/GameFlags.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform::runtime {

namespace {

// The whole text must be the number: "12x" and " 12" are refused, and so is a value that does not
// fit T, such as 4294967296 for a uint32_t. A minus sign is taken only when T is signed. `out` may
// have been written even when the result is false ("12x" leaves 12), so callers use it only after
// true.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// 127.0.0.0/8 written as four decimal parts.
bool isLoopbackIpv4(const std::string& host) {
    int parts = 0;
    size_t at = 0;
    while (at <= host.size()) {
        const size_t dot = std::min(host.find('.', at), host.size());
        int part = 0;
        if (!parseNumber(host.substr(at, dot - at), part) || part < 0 || part > 255) return false;
        if (parts == 0 && part != 127) return false;
        ++parts;
        at = dot + 1;
    }
    return parts == 4;
}

}  // namespace

bool GameFlagsParser::isServerAddress(const std::string& text, std::string& why) {
    const std::string scheme = lower(text.substr(0, text.find("://")));
    if (text.find("://") == std::string::npos || (scheme != "https" && scheme != "http")) {
        why = "it must begin with https:// (or http:// for a loopback address)";
        return false;
    }
    const std::string authority = text.substr(text.find("://") + 3);
    if (authority.find_first_of("/?#@") != std::string::npos) {
        why = "it names the server only: scheme, host and port, no path, query or user";
        return false;
    }
    std::string host, port;
    bool hasPort = false;
    // An IPv6 host stands in brackets because it has colons of its own; the port's colon can only
    // be looked for after the closing bracket. For [::1]:8080 the host is "[::1]", brackets
    // included, and the port is "8080".
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) {
            why = "its [ has no ]";
            return false;
        }
        host = authority.substr(0, close + 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && rest[0] != ':') {
            why = "only a port may follow the host";
            return false;
        }
        hasPort = !rest.empty();
        if (hasPort) port = rest.substr(1);
        const auto ipv6 = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':'; };
        // Less than three characters means empty brackets. Only the characters between the
        // brackets are checked, not whether they form a well-built address.
        if (host.size() < 3 || !std::all_of(host.begin() + 1, host.end() - 1, ipv6)) {
            why = "its host is no IPv6 address";
            return false;
        }
    } else {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        // Kept apart from the port text so that a colon with nothing after it ("host:") is refused
        // as a bad port rather than taken as no port.
        hasPort = colon != std::string::npos;
        if (hasPort) port = authority.substr(colon + 1);
        const auto named = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; };
        if (host.empty() || !std::all_of(host.begin(), host.end(), named)) {
            why = "its host is empty or has characters no host name has";
            return false;
        }
    }
    if (hasPort) {
        int number = 0;
        if (!parseNumber(port, number) || number < 1 || number > 65535) {
            why = "its port must be a whole number from 1 to 65535";
            return false;
        }
    }
    // Of the IPv6 forms only the exact spelling [::1] counts as loopback here; a longer spelling
    // of the same address needs https.
    if (scheme == "http" && lower(host) != "localhost" && host != "[::1]" && !isLoopbackIpv4(host)) {
        why = "plain http is for a loopback address only (127.x.x.x, localhost, [::1]); use https";
        return false;
    }
    return true;
}

GameFlagsResult GameFlagsParser::parse(const std::vector<std::string>& args, const std::vector<std::string>& stages) {
    GameFlags flags;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the flag and moves i past it, so the loop does not read it as a
        // flag. Whatever comes next is taken, even another flag: "--frames --headless" fails
        // because "--headless" is no number.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            flags.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            flags.help = true;
        } else if (arg == "--version") {
            flags.version = true;
        } else if (arg == "--frames") {
            int64_t n = 0;
            if (!value(v) || !parseNumber(v, n) || n < 0)
                return {std::nullopt, "--frames needs a whole number of frames, 0 or more"};
            flags.frames = n;
        } else if (arg == "--seed") {
            uint32_t n = 0;
            if (!value(v) || !parseNumber(v, n))
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295"};
            flags.seed = n;
        } else if (arg == "--online") {
            flags.online = true;
        } else if (arg == "--server") {
            if (!value(v) || v.empty()) return {std::nullopt, "--server needs the game server's address"};
            // The request paths are put after the address, so a closing slash is left off.
            if (v.size() > 1 && v.back() == '/' && v[v.size() - 2] != '/') v.pop_back();
            std::string why;
            if (!isServerAddress(v, why)) return {std::nullopt, "--server " + v + ": " + why};
            flags.server = v;
        } else if (arg == "--stage") {
            if (!value(v) || v.empty()) return {std::nullopt, "--stage needs the name of a stage (see --help)"};
            if (std::find(stages.begin(), stages.end(), v) == stages.end())
                return {std::nullopt, "--stage " + v + ": no such stage (see --help)"};
            // Like every flag with a value, a repeated --stage keeps the last one given.
            flags.stage = v;
        } else if (arg == "--screenshot" || arg == "--save-dir" || arg == "--script" || arg == "--record" ||
                   arg == "--replay") {
            if (!value(v) || v.empty()) return {std::nullopt, arg + " needs a file or folder path"};
            if (arg == "--screenshot")
                flags.screenshot = v;
            else if (arg == "--save-dir")
                flags.saveDir = v;
            else if (arg == "--script")
                flags.script = v;
            else if (arg == "--record")
                flags.record = v;
            else
                flags.replay = v;
        } else {
            return {std::nullopt, "unknown flag: " + arg + " (see --help)"};
        }
    }
    // These two checks wait until all arguments are read, since --server may come before --online.
    if (flags.record && flags.replay) return {std::nullopt, "--record and --replay cannot be used together"};
    if (flags.server && !flags.online)
        return {std::nullopt, "--server needs --online: the offline profile talks to no server"};
    return {flags, ""};
}

std::string GameFlagsParser::helpText(const std::vector<std::string>& stages) {
    std::string stageList;
    // The stage names are wrapped under the flag's description: 20 blanks, then each name with a
    // space before it.
    std::string line = "                    ";
    for (const std::string& name : stages) {
        // No line gets longer than 79 characters: at 70, a name of 8 letters still fits (70 + 1 +
        // 8 = 79) and one of 9 starts a new line.
        if (line.size() + 1 + name.size() > 79) {
            stageList += line + "\n";
            line = "                    ";
        }
        line += " " + name;
    }
    // The loop stores a line only when the next one begins, so the last is added here. With no
    // stages there is nothing but the indent, which is left out.
    if (!stages.empty()) stageList += line + "\n";
    return "usage: sproutfall [flags]\n"
           "  --headless         run without a window and without sound\n"
           "  --frames N         stop after N frames; a replay counts those of its recording\n"
           "  --screenshot FILE  write the screen to a PNG file at exit\n"
           "  --save-dir DIR     keep the save and other files in DIR\n"
           "  --seed N           fix the start-up random seed\n"
           "  --script FILE      feed touches and keys from FILE\n"
           "                     (lines: FRAME down|move|up X Y, FRAME key back)\n"
           "  --record FILE      write the record log to FILE at exit\n"
           "  --replay FILE      replay a record log in a throw-away storage folder, or in\n"
           "                     --save-dir DIR when DIR is new or empty, to keep its files\n"
           "  --online           (development) use the online profile: sign-up and status\n"
           "                     check go to the game server\n"
           "  --server URL       (development) the online profile's game server, as\n"
           "                     https://HOST[:PORT], or http:// for a loopback address\n"
           "  --stage NAME       (development) enter the battle of that stage right after the\n"
           "                     start-up, skipping the menus; its record log carries the\n"
           "                     stage, so its replay needs no --stage. NAME is one of:\n" +
           stageList +
           "  --version          print the version\n"
           "  --help             print this text\n";
}

}  // namespace platform::runtime
