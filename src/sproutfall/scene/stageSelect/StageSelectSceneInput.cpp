/*
 * Gives the inputs their qualified type name and describes the arguments of those that carry one.
 */
#include "sproutfall/scene/stageSelect/StageSelectSceneInput.h"

namespace sproutfall::scene::stageSelect {

using lattix::util::ValueKind;

// Inputs without arguments, such as ToStory, have no entry; each entry's single argument matches
// the one value its factory in the header passes.
LATTIX_ENUM_TYPE(StageSelectSceneInput, "sproutfall.scene.stageSelect.StageSelectSceneInput",
                 {"ChangeStageSceneButton", {{"stage", ValueKind::Enum, "sproutfall.scene.stageSelect.SelectStage"}}},
                 {"OpenGooglePlay", {{"for", ValueKind::Enum, "sproutfall.scene.stageSelect.OpenGooglePlayFor"}}},
                 {"ChangeExStageSceneButton",
                  {{"stage", ValueKind::Enum, "sproutfall.scene.stageSelect.SelectStage"}}});

}  // namespace sproutfall::scene::stageSelect
