#include "sproutfall/mission/StageNormCount.h"

#include <array>

#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::mission {

using scene::stageSelect::SelectStage;

int32_t StageNormCount::getStageNormCount(const lattix::util::EnumValue& stage) const {
    // In stage order: the tutorial, stages 1 to 20, the first endless stage, the five extra
    // stages, the second endless stage.
    static constexpr std::array<int32_t, SelectStage::COUNT> seconds = {
        0,   62, 62, 78, 78,  82, 100, 106, 114, 116, 52, 48, 54, 64,
        108, 68, 70, 55, 113, 98, 70,  0,   75,  98,  85, 70, 80, 0,
    };
    return seconds[size_t(SelectStage::indexOf(stage))];
}

}  // namespace sproutfall::mission
