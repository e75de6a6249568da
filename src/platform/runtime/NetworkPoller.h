#pragma once
// Something with network transfers in flight (the HTTP client): the main loop asks it between
// frames to finish what has completed and to call its completion handlers there.
namespace platform::runtime {

class NetworkPoller {
public:
    virtual ~NetworkPoller() = default;
    virtual void pollCompletions() = 0;
};

}  // namespace platform::runtime
