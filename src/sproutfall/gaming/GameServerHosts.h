#pragma once
// Where the game server lives for each kind of build: scheme and host, nothing else. A setting of
// the build; the request builders only put the paths after it.
#include <optional>
#include <string>

#include "sproutfall/config/BuildKind.h"

namespace sproutfall::gaming {

struct GameServerHosts {
    std::string production = "https://game.sproutfall.example.invalid";
    std::string staging = "https://staging.game.sproutfall.example.invalid";
    // Debug builds talk to the staging server unless a developer points them elsewhere.
    std::optional<std::string> development;

    // Release: production; Beta: staging; Debug: development, else staging.
    const std::string& forBuild(config::BuildKind::Index kind) const;
    // One server for every kind of build.
    static GameServerHosts allAt(const std::string& base) { return {base, base, base}; }
};

}  // namespace sproutfall::gaming
