/*
 * Turns the stored exception into text by rethrowing it, since an exception_ptr gives no direct
 * access to its exception.
 */
#include "platform/runtime/UncaughtErrorEvent.h"

namespace platform::runtime {

std::string UncaughtErrorEvent::message() const {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
    return "no exception";
}

}  // namespace platform::runtime
