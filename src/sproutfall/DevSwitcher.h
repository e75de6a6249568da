#pragma once
// Which build profile the start-up uses.
#include <functional>
#include <memory>

#include "sproutfall/config/DevConfig.h"

namespace sproutfall {

class DevSwitcher {
public:
    // Set by the start-up's static defaults; the shipped game uses the offline release profile.
    static std::function<std::unique_ptr<config::DevConfigLocal>()> CONFIG_LOCAL;
};

}  // namespace sproutfall
