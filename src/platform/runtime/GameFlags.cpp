#include "platform/runtime/GameFlags.h"

#include <charconv>

namespace platform::runtime {

namespace {

template <typename T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

GameFlagsResult GameFlagsParser::parse(const std::vector<std::string>& args) {
    GameFlags flags;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        } else if (arg == "--screenshot" || arg == "--save-dir" || arg == "--script" ||
                   arg == "--record" || arg == "--replay") {
            if (!value(v) || v.empty()) return {std::nullopt, arg + " needs a file or folder path"};
            if (arg == "--screenshot") flags.screenshot = v;
            else if (arg == "--save-dir") flags.saveDir = v;
            else if (arg == "--script") flags.script = v;
            else if (arg == "--record") flags.record = v;
            else flags.replay = v;
        } else {
            return {std::nullopt, "unknown flag: " + arg + " (see --help)"};
        }
    }
    if (flags.record && flags.replay)
        return {std::nullopt, "--record and --replay cannot be used together"};
    return {flags, ""};
}

std::string GameFlagsParser::helpText() {
    return "usage: sproutfall [flags]\n"
           "  --headless         run without a window and without sound\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the screen to a PNG file at exit\n"
           "  --save-dir DIR     keep the save and other files in DIR\n"
           "  --seed N           fix the start-up random seed\n"
           "  --script FILE      feed touches and keys from FILE\n"
           "                     (lines: FRAME down|move|up X Y, FRAME key back)\n"
           "  --record FILE      write the record log to FILE at exit\n"
           "  --replay FILE      replay a record log in a throw-away storage folder\n"
           "  --version          print the version\n"
           "  --help             print this text\n";
}

}  // namespace platform::runtime
