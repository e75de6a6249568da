#pragma once
// The names of the spawn plans the game reads: the plan of each stage and the formation plan of
// each boss series, and what kind of plan a name stands for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sproutfall/scene/battle/stage/BossRomanescaSelectFormation.h"
#include "sproutfall/scene/battle/stage/SpawnPlanKind.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battle::stage {

class SpawnPlanName {
public:
    // "Stage01Mc" .. "Stage20Mc", "StageEndless1Mc", "StageEx01Mc" .. "StageEx05Mc",
    // "StageEndless2Mc"; empty for the tutorial, which has no plan.
    static std::string ofStage(stageSelect::SelectStage::Index stage);
    // "Boss01Mc", "Boss02Mc", "Boss03Mc".
    static std::string ofFormation(BossRomanescaSelectFormation::Index formation);
    // The boss series (1 to 3) of a formation plan; its labels are "boss0S01" to "boss0S06".
    static int32_t seriesOf(BossRomanescaSelectFormation::Index formation) { return int32_t(formation) + 1; }
    static constexpr int32_t FORMATIONS_IN_SERIES = 6;
    // The label of a formation: "boss0102" for the second of series 1.
    static std::string formationLabel(int32_t series, int32_t place);

    // What a plan the game reads under that name must be.
    struct Expected {
        SpawnPlanKind::Index kind;
        int32_t series;  // formation plans only; 0 otherwise
    };
    // Nothing for a name the game never asks for.
    static std::optional<Expected> expected(std::string_view name);
    // Every plan the game reads: the plan of each stage that has one, in stage order, then the
    // formation plans in formation order. The build refuses a plan set that lacks any of them.
    static std::vector<std::string> everyName();
    // Every name the game reads, for messages.
    static std::string allNames();
};

}  // namespace sproutfall::scene::battle::stage
