#pragma once
// The one point through which screens address advertising and tracking; this build shows and
// sends nothing.
#include <string>

#include "platform/gpu/Sprite.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::extensions {

class Velmora {
public:
    static bool isStarted;

    static void setContainer(const platform::gpu::SpritePtr&) { isStarted = false; }
    static void startSession(const std::string&, const config::DevConfig&) { isStarted = true; }
    static void sendSession() {}
    static void showBanner(int) {}
};

}  // namespace sproutfall::extensions
