/*
 * Keeps one runtime pointer for the whole program; install() must come before runtime() or
 * setTimeout(), which otherwise throw std::logic_error.
 */
#include "sproutfall/util/PlatformContext.h"

#include <stdexcept>

namespace sproutfall::util {

namespace {
platform::runtime::Runtime*& current() {
    static platform::runtime::Runtime* runtime = nullptr;
    return runtime;
}
}  // namespace

platform::runtime::Runtime& PlatformContext::runtime() {
    if (!current()) throw std::logic_error("the application runtime has not been installed");
    return *current();
}

bool PlatformContext::installed() { return current() != nullptr; }

// Takes no ownership, so the runtime must outlive its use here; null makes installed() false
// again.
void PlatformContext::install(platform::runtime::Runtime* runtime) { current() = runtime; }

void PlatformContext::setTimeout(int64_t delayMillis, std::function<void()> task) {
    runtime().timers().schedule(delayMillis, std::move(task));
}

}  // namespace sproutfall::util
