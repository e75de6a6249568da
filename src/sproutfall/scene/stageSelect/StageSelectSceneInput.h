#pragma once
// The inputs of the stage select: the rows, buttons and back key of its view, the answers of its
// dialogs and the view's word that the screen is shown.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::stageSelect {

struct StageSelectSceneInput {
    LATTIX_ENUM(DrawComplete, ChangeStageSceneButton, ChangeTitleSceneButton, ChangePowerUpSceneButton,
                ChangeChallengeSelectSceneButton, ChangeGameOptionSceneButton, OpenGooglePlay, ToStory,
                CloseGuideToReview, CloseDescriptionOfChange, JumpToReview, CloseNeedToConsumptionLiter,
                ChangeExStageSceneButton);
    // A stage row: the SelectStage it stands for.
    static lattix::util::EnumValue changeStageSceneButton(const lattix::util::EnumValue& stage) {
        return type().value(ChangeStageSceneButton, {stage});
    }
    // A leaderboard button: an OpenGooglePlayFor value.
    static lattix::util::EnumValue openGooglePlay(const lattix::util::EnumValue& target) {
        return type().value(OpenGooglePlay, {target});
    }
    // "OK" on the entry-cost confirmation of a paid stage.
    static lattix::util::EnumValue changeExStageSceneButton(const lattix::util::EnumValue& stage) {
        return type().value(ChangeExStageSceneButton, {stage});
    }
};

}  // namespace sproutfall::scene::stageSelect
