#pragma once
// The platform-wide defaults of HTTP requests, set once at start-up.
#include <cstdint>

namespace platform::http {

class HttpRequestDefaults {
public:
    static constexpr int64_t DEFAULT_IDLE_TIMEOUT_MILLIS = 20000;

    // How long a request may go without sending or receiving a byte before it fails; a client
    // without its own setting reads it for every request it sends. Values below 1 ms read as 1.
    static int64_t idleTimeoutMillis();
    static void setIdleTimeoutMillis(int64_t millis);
};

}  // namespace platform::http
