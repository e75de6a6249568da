/*
 * Builds plan names and formation labels from enum values, and finds out what a given name stands
 * for by building each known name and comparing. No name is ever parsed, so ofStage and
 * ofFormation alone settle the spelling that expected and everyName go by.
 */
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"

#include <cstdio>
#include <utility>

namespace sproutfall::scene::battle::stage {

using stageSelect::SelectStage;

namespace {

// Pads to two digits: "Stage" and 7 give "Stage07Mc".
std::string twoDigits(const char* prefix, int32_t number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%02dMc", prefix, int(number));
    return text;
}

}  // namespace

std::string SpawnPlanName::ofStage(SelectStage::Index stage) {
    // Counts from the first scene of the range, so the enum must keep these scenes consecutive and
    // in order: the value 11 after Stage1Scene gives "Stage12Mc".
    if (stage >= SelectStage::Stage1Scene && stage <= SelectStage::Stage20Scene)
        return twoDigits("Stage", int32_t(stage - SelectStage::Stage1Scene) + 1);
    if (stage >= SelectStage::ExStage1Scene && stage <= SelectStage::ExStage5Scene)
        return twoDigits("StageEx", int32_t(stage - SelectStage::ExStage1Scene) + 1);
    if (stage == SelectStage::StageEndless) return "StageEndless1Mc";
    if (stage == SelectStage::StageEndless2) return "StageEndless2Mc";
    return "";
}

std::string SpawnPlanName::ofFormation(BossRomanescaSelectFormation::Index formation) {
    return twoDigits("Boss", seriesOf(formation));
}

std::string SpawnPlanName::formationLabel(int32_t series, int32_t place) {
    char text[24];
    std::snprintf(text, sizeof text, "boss%02d%02d", int(series), int(place));
    return text;
}

std::optional<SpawnPlanName::Expected> SpawnPlanName::expected(std::string_view name) {
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        const auto stage = SelectStage::Index(i);
        // A stage without a plan has an empty name, which an empty query would match; the second
        // test keeps that from passing as a normal plan.
        if (name != ofStage(stage) || name.empty()) continue;
        const bool endless = stage == SelectStage::StageEndless || stage == SelectStage::StageEndless2;
        return Expected{endless ? SpawnPlanKind::Endless : SpawnPlanKind::Normal, 0};
    }
    for (int i = 0; i < BossRomanescaSelectFormation::COUNT; ++i) {
        const auto formation = BossRomanescaSelectFormation::Index(i);
        if (name == ofFormation(formation)) return Expected{SpawnPlanKind::Formation, seriesOf(formation)};
    }
    return std::nullopt;
}

std::vector<std::string> SpawnPlanName::everyName() {
    std::vector<std::string> names;
    for (int i = 0; i < SelectStage::COUNT; ++i)
        if (std::string name = ofStage(SelectStage::Index(i)); !name.empty()) names.push_back(std::move(name));
    for (int i = 0; i < BossRomanescaSelectFormation::COUNT; ++i)
        names.push_back(ofFormation(BossRomanescaSelectFormation::Index(i)));
    return names;
}

std::string SpawnPlanName::allNames() {
    // Written out by hand, so it must be changed together with ofStage, ofFormation or the enums
    // behind them.
    return "Stage01Mc to Stage20Mc, StageEndless1Mc, StageEndless2Mc, StageEx01Mc to StageEx05Mc, Boss01Mc to "
           "Boss03Mc";
}

}  // namespace sproutfall::scene::battle::stage
