#pragma once
// What the uncaught-error handler makes of a thrown value: whether it is a numbered runtime error
// (std::system_error and its kin carry the platform's error number), its number, its text form
// and its message.
#include <cstdint>
#include <exception>
#include <string>

namespace sproutfall::operation::_ErrorOperation {

class ThrownError {
public:
    // The text form of the runtime's uncaught-error event.
    static constexpr const char* EVENT_TEXT = "[UncaughtErrorEvent type=\"uncaughtError\"]";

    static ThrownError read(const std::exception_ptr& thrown);

    // A runtime error object with its own number; anything else (message texts, the framework's
    // errors) has none.
    bool numbered = false;
    int32_t errorId = 0;
    // How the thrown value reads in messages and in the error list.
    std::string textForm;
    // Its message alone.
    std::string message;
    // The runtime keeps no stack traces of thrown values, so this stays empty.
    std::string stackTrace;
};

}  // namespace sproutfall::operation::_ErrorOperation
