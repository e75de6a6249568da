#include "platform/runtime/SdlUrlOpener.h"

#include <SDL.h>

#include <cstdio>

namespace platform::runtime {

void SdlUrlOpener::openUrl(const std::string& url) {
    // The address goes to the desktop's opener; anything but a web address could start a program.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        std::fprintf(stderr, "sproutfall: not opening \"%s\": not a web address\n", url.c_str());
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        std::fprintf(stderr, "sproutfall: cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

}  // namespace platform::runtime
