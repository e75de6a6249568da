#pragma once
// Opens web addresses with SDL_OpenURL; only http and https addresses are passed on.
#include "platform/runtime/UrlOpener.h"

namespace platform::runtime {

class SdlUrlOpener : public UrlOpener {
public:
    void openUrl(const std::string& url) override;
};

}  // namespace platform::runtime
