#pragma once
// The application runtime the game runs on, reachable from anywhere in the game as the platform's
// own services are (timers, frame rate, storage folder). Installed once by the start-up; tests
// install a fake runtime.
#include "platform/runtime/Runtime.h"

namespace sproutfall::util {

class PlatformContext {
public:
    static platform::runtime::Runtime& runtime();
    static bool installed();
    static void install(platform::runtime::Runtime* runtime);
    // Schedules a one-shot timer on the runtime's queue.
    static void setTimeout(int64_t delayMillis, std::function<void()> task);
};

}  // namespace sproutfall::util
