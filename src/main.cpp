// Entry point: parses the flags and hands over to the game.
#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "platform/runtime/GameFlags.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto result = platform::runtime::GameFlagsParser::parse(args);
    if (!result.flags) {
        std::fprintf(stderr, "sproutfall: %s\n", result.error.c_str());
        return 2;
    }
    const auto& flags = *result.flags;
    if (flags.help) {
        std::fputs(platform::runtime::GameFlagsParser::helpText().c_str(), stdout);
        return 0;
    }
    if (flags.version) {
        std::printf("sproutfall %s\n", SPROUTFALL_VERSION);
        return 0;
    }
    std::fprintf(stderr, "sproutfall: the game is not playable yet; try --help\n");
    return 0;
}
