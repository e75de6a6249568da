#pragma once
// Opens a web address in the player's browser.
#include <string>

namespace platform::runtime {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace platform::runtime
