#pragma once
// Spawn plans in the place of the embedded ones that place nothing for a million frames, so that
// battles on any stage run without enemies unless a test asks for plans of its own.
#include <optional>
#include <string>

#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"

namespace fakes {

inline sproutfall::scene::battle::stage::SpawnPlanLibrary::Finder quietSpawnPlans() {
    using namespace sproutfall::scene::battle::stage;
    return [](const std::string& name) -> std::optional<std::string> {
        const auto expected = SpawnPlanName::expected(name);
        if (!expected) return std::nullopt;
        if (expected->kind == SpawnPlanKind::Formation) {
            std::string text = "plan formation\nframes 1000000\n";
            for (int32_t place = 1; place <= SpawnPlanName::FORMATIONS_IN_SERIES; ++place)
                text += "label " + std::to_string(place) + " " +
                        SpawnPlanName::formationLabel(expected->series, place) + "\n";
            return text;
        }
        return std::string(expected->kind == SpawnPlanKind::Endless ? "plan endless\n" : "plan normal\n") +
               "frames 1000000\nlabel 1 quiet\nlabel 1000000 end\n";
    };
}

}  // namespace fakes
