// Entry point: reads the flags, hands the game to the runtime, and writes or checks the record log
// when the run ends.
#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "platform/runtime/GameFlags.h"
#include "platform/runtime/SdlRuntime.h"
#include "sproutfall/Sproutfall.h"

int main(int argc, char** argv) {
    using namespace platform::runtime;
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto stages = sproutfall::Sproutfall::developmentStageNames();
    auto result = GameFlagsParser::parse(args, stages);
    if (!result.flags) {
        std::fprintf(stderr, "sproutfall: %s\n", result.error.c_str());
        return 2;
    }
    const auto& flags = *result.flags;
    if (flags.help) {
        std::fputs(GameFlagsParser::helpText(stages).c_str(), stdout);
        return 0;
    }
    if (flags.version) {
        std::printf("sproutfall %s\n", SPROUTFALL_VERSION);
        return 0;
    }
    sproutfall::Sproutfall game;
    try {
        if (flags.replay) game.prepareReplay(*flags.replay, flags.stage);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sproutfall: %s\n", e.what());
        return 2;
    }
    int code = 0;
    try {
        SdlRuntime runtime(flags);
        code = runtime.run(game);
        // The frames can end with the error dialog still open (a frame count, a replay's end, a
        // closed window): the run ends with the status its OK would have given.
        if (code == 0) code = game.errorExitCode();
        try {
            if (flags.record) game.writeRecordLog(*flags.record);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sproutfall: %s\n", e.what());
            if (code == 0) code = 1;
        }
        if (flags.replay) {
            std::string account;
            const bool matched = game.replayMatched(account);
            std::printf("sproutfall: %s\n", account.c_str());
            if (!matched && code == 0) code = 1;
        }
        game.shutdown();
    } catch (const StartupError& e) {
        std::fprintf(stderr, "sproutfall: %s\n", e.what());
        return e.exitCode;
    }
    return code;
}
