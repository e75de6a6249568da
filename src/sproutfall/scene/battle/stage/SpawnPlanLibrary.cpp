/*
 * Turns a plan name into a checked plan. The text comes from the installed finder if there is one,
 * else from the embedded items, and goes through SpawnPlanReader; a single problem turns the
 * lookup into an exception.
 */
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"

#include <stdexcept>
#include <vector>

#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/scene/battle/stage/SpawnPlanReader.h"

namespace sproutfall::scene::battle::stage {

namespace {

SpawnPlanLibrary::Finder& installed() {
    // Built on first use, so install also works while other files' statics are being set up.
    static SpawnPlanLibrary::Finder finder;
    return finder;
}

std::optional<std::string> embedded(const std::string& name) {
    auto bytes = clipweave::EmbeddedItems::find(SpawnPlanLibrary::ITEM_PREFIX + name);
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace

std::shared_ptr<const SpawnPlan> SpawnPlanLibrary::find(const std::string& name) {
    const std::optional<std::string> text = installed() ? installed()(name) : embedded(name);
    if (!text) throw std::runtime_error("the spawn plan " + name + " is not in the program");
    std::vector<SpawnPlanReader::Problem> problems;
    auto plan = std::make_shared<SpawnPlan>(SpawnPlanReader::read(*text, problems, name));
    // The exception names the first problem only, though the reader may have collected several.
    if (!problems.empty())
        throw std::runtime_error("the spawn plan " + name + ", line " + std::to_string(problems.front().line) + ": " +
                                 problems.front().message);
    return plan;
}

void SpawnPlanLibrary::install(Finder finder) { installed() = std::move(finder); }

}  // namespace sproutfall::scene::battle::stage
