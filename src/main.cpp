// Entry point: reads the flags and hands over to the runtime. Until the game exists it runs the
// platform test scene; a later issue puts the game in its place.
#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "platform/demo/PlatformTestScene.h"
#include "platform/runtime/GameFlags.h"
#include "platform/runtime/SdlRuntime.h"

int main(int argc, char** argv) {
    using namespace platform::runtime;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto result = GameFlagsParser::parse(args);
    if (!result.flags) {
        std::fprintf(stderr, "sproutfall: %s\n", result.error.c_str());
        return 2;
    }
    const auto& flags = *result.flags;
    if (flags.help) {
        std::fputs(GameFlagsParser::helpText().c_str(), stdout);
        return 0;
    }
    if (flags.version) {
        std::printf("sproutfall %s\n", SPROUTFALL_VERSION);
        return 0;
    }
    try {
        SdlRuntime runtime(flags);
        platform::demo::PlatformTestScene scene;
        return runtime.run(scene);
    } catch (const StartupError& e) {
        std::fprintf(stderr, "sproutfall: %s\n", e.what());
        return e.exitCode;
    }
}
