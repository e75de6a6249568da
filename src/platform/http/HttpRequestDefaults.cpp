/*
 * Keeps one idle time-out for the whole process in a function-local static, starting at 20000 ms
 * and raised to at least 1 when set.
 */
#include "platform/http/HttpRequestDefaults.h"

#include <algorithm>

namespace platform::http {

namespace {
int64_t& idleTimeout() {
    static int64_t millis = HttpRequestDefaults::DEFAULT_IDLE_TIMEOUT_MILLIS;
    return millis;
}
}  // namespace

int64_t HttpRequestDefaults::idleTimeoutMillis() { return idleTimeout(); }

void HttpRequestDefaults::setIdleTimeoutMillis(int64_t millis) { idleTimeout() = std::max<int64_t>(1, millis); }

}  // namespace platform::http
