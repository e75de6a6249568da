#pragma once
// The spawn plans of the program, found by name: the plan files embedded as "stage.NAME", or the
// texts that a test or tool puts in their place.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sproutfall/scene/battle/stage/SpawnPlan.h"

namespace sproutfall::scene::battle::stage {

class SpawnPlanLibrary {
public:
    static constexpr const char* ITEM_PREFIX = "stage.";
    // The text of the plan of a name, or nothing.
    using Finder = std::function<std::optional<std::string>(const std::string& name)>;

    // The plan the game reads under that name, read afresh. Throws std::runtime_error when the
    // program has no such plan or the plan breaks a rule of its name (the build checks the
    // embedded ones, so only a plan put in their place can).
    static std::shared_ptr<const SpawnPlan> find(const std::string& name);
    // Takes plan texts from the finder instead of the embedded ones; null goes back.
    static void install(Finder finder);
};

}  // namespace sproutfall::scene::battle::stage
