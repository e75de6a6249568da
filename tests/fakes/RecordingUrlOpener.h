#pragma once
// Keeps the web addresses the game asked to open instead of starting a browser.
#include <string>
#include <vector>

#include "platform/runtime/UrlOpener.h"

namespace fakes {

class RecordingUrlOpener : public platform::runtime::UrlOpener {
public:
    explicit RecordingUrlOpener(std::vector<std::string>& opened) : opened_(opened) {}
    void openUrl(const std::string& url) override { opened_.push_back(url); }

private:
    std::vector<std::string>& opened_;
};

}  // namespace fakes
