#pragma once
// The 28 stages in their fixed order; the save file stores them by value name, so the names and
// the order are part of the file format.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::stageSelect {

struct SelectStage {
    LATTIX_ENUM(StageTutorial, Stage1Scene, Stage2Scene, Stage3Scene, Stage4Scene, Stage5Scene, Stage6Scene,
                Stage7Scene, Stage8Scene, Stage9Scene, Stage10Scene, Stage11Scene, Stage12Scene, Stage13Scene,
                Stage14Scene, Stage15Scene, Stage16Scene, Stage17Scene, Stage18Scene, Stage19Scene, Stage20Scene,
                StageEndless, ExStage1Scene, ExStage2Scene, ExStage3Scene, ExStage4Scene, ExStage5Scene, StageEndless2);
    // The index of a stage value; an error for a value of another enumeration.
    static Index indexOf(const lattix::util::EnumValue& stage);
};

}  // namespace sproutfall::scene::stageSelect
