#pragma once
// "uncaughtError" on the application: an exception left game code called by the main loop.
// With no listener, or when a listener throws too, the game prints it and ends with code 1.
#include <exception>
#include <string>

#include "platform/runtime/Event.h"

namespace platform::runtime {

struct UncaughtErrorEvent : Event {
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    explicit UncaughtErrorEvent(std::exception_ptr e) : Event(UNCAUGHT_ERROR), error(std::move(e)) {}
    std::exception_ptr error;
    // The exception's what(), or a note that it was not a std::exception.
    std::string message() const;
};

}  // namespace platform::runtime
