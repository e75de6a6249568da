#include "sproutfall/scene/option/GameOptionSceneInput.h"

namespace sproutfall::scene::option {

using lattix::util::ValueKind;

const lattix::util::EnumType& GameOptionSceneInput::type() {
    // Transfer codes and passwords are secret: copies of the record log that leave the game mask them.
    static const lattix::util::EnumType t(
        "sproutfall.scene.option.GameOptionSceneInput",
        {"BackScene",
         "ToCreditsScene",
         "ChangeBgmToggle",
         "ChangeSeToggle",
         "Tweet",
         "Review",
         "PressDataSuccesionButton",
         "PressSuccesionCodeButton",
         "PressAgreementButton",
         "PressContactButton",
         "PressLicenseButton",
         "RequestRecord",
         "AcceptRecord",
         {"JsonRecordSucceed", {{"relationCode", ValueKind::Text, "", true}, {"password", ValueKind::Text, "", true}}},
         "JsonRecordFailed",
         {"RequestRead", {{"relationCode", ValueKind::Text, "", true}, {"password", ValueKind::Text, "", true}}},
         "AcceptRead",
         {"JsonReadSucceed", {{"saveText", ValueKind::Text}}},
         "JsonReadFailed",
         "ContactConfirm"});
    return t;
}

}  // namespace sproutfall::scene::option
