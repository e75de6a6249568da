/*
 * Derives a stage's kind from its index in the stage list alone, so the kind can be worked out
 * again at any time and needs no stored state.
 */
#include "sproutfall/mission/StageType.h"

#include "lattix/util/EnumValue.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::mission {

using scene::stageSelect::SelectStage;

LATTIX_ENUM_TYPE(StageType, "sproutfall.mission.StageType");

lattix::util::EnumValue StageType::forStage(const lattix::util::EnumValue& stage) {
    switch (SelectStage::indexOf(stage)) {
        case SelectStage::StageTutorial: return of(Tutorial);
        case SelectStage::StageEndless: return of(Endless);
        case SelectStage::StageEndless2: return of(Endless2);
        case SelectStage::ExStage1Scene:
        case SelectStage::ExStage2Scene:
        case SelectStage::ExStage3Scene:
        case SelectStage::ExStage4Scene:
        case SelectStage::ExStage5Scene: return of(ExStage);
        // Any index not named above counts as a normal stage, so a new special stage needs its own
        // case or it passes as NormalStage.
        default: return of(NormalStage);
    }
}

}  // namespace sproutfall::mission
