#pragma once
// The spawner's test plans of tests/data/stages, installed under the names of the plans the game
// reads, with the quiet plans for every other name.
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fakes/QuietSpawnPlans.h"

namespace fakes {

// The text of tests/data/stages/FILE.
inline std::string testSpawnPlanText(const std::string& file) {
    std::ifstream in(std::string(SPROUTFALL_TEST_DATA) + "/stages/" + file);
    if (!in) throw std::runtime_error("no test plan " + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quiet plans, but with the given plan names read from files of tests/data/stages.
inline sproutfall::scene::battle::stage::SpawnPlanLibrary::Finder spawnPlansWith(
    std::map<std::string, std::string> fileOfName) {
    auto quiet = quietSpawnPlans();
    return [quiet, fileOfName](const std::string& name) -> std::optional<std::string> {
        auto it = fileOfName.find(name);
        if (it != fileOfName.end()) return testSpawnPlanText(it->second);
        return quiet(name);
    };
}

}  // namespace fakes
