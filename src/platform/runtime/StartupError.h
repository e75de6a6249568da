#pragma once
// A reason the game cannot start (no display, a bad script, no storage folder), with the exit
// code to end with; its message is one line for the player.
#include <stdexcept>
#include <string>

namespace platform::runtime {

struct StartupError : std::runtime_error {
    StartupError(const std::string& message, int code) : std::runtime_error(message), exitCode(code) {}
    int exitCode;
};

}  // namespace platform::runtime
