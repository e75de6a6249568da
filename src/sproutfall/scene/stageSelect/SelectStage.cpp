#include "sproutfall/scene/stageSelect/SelectStage.h"

#include <stdexcept>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::stageSelect {

const lattix::util::EnumType& SelectStage::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.stageSelect.SelectStage",
        {"StageTutorial", "Stage1Scene", "Stage2Scene", "Stage3Scene", "Stage4Scene", "Stage5Scene",
         "Stage6Scene", "Stage7Scene", "Stage8Scene", "Stage9Scene", "Stage10Scene", "Stage11Scene",
         "Stage12Scene", "Stage13Scene", "Stage14Scene", "Stage15Scene", "Stage16Scene", "Stage17Scene",
         "Stage18Scene", "Stage19Scene", "Stage20Scene", "StageEndless", "ExStage1Scene", "ExStage2Scene",
         "ExStage3Scene", "ExStage4Scene", "ExStage5Scene", "StageEndless2"});
    return t;
}

SelectStage::Index SelectStage::indexOf(const lattix::util::EnumValue& stage) {
    if (&stage.type() != &type()) throw std::invalid_argument(stage.toString() + " is not a stage");
    return Index(stage.index());
}

}  // namespace sproutfall::scene::stageSelect
