#include "sproutfall/scene/option/GameOptionSceneInput.h"

namespace sproutfall::scene::option {

using lattix::util::ValueKind;

// Transfer codes and passwords are secret: copies of the record log that leave the game mask them.
LATTIX_ENUM_TYPE(GameOptionSceneInput, "sproutfall.scene.option.GameOptionSceneInput",
                 {"JsonRecordSucceed",
                  {{"relationCode", ValueKind::Text, "", true}, {"password", ValueKind::Text, "", true}}},
                 {"RequestRead",
                  {{"relationCode", ValueKind::Text, "", true}, {"password", ValueKind::Text, "", true}}},
                 {"JsonReadSucceed", {{"saveText", ValueKind::Text}}});

}  // namespace sproutfall::scene::option
