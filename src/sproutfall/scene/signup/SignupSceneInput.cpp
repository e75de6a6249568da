#include "sproutfall/scene/signup/SignupSceneInput.h"

namespace sproutfall::scene::signup {

using lattix::util::ValueKind;

const lattix::util::EnumType& SignupSceneInput::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.signup.SignupSceneInput",
        {{"SignupSucceed", {{"userId", ValueKind::Text}, {"serverTime", ValueKind::Text}, {"reportLevel", ValueKind::Int}}},
         "SignupFailed",
         "SignupRetry",
         {"StatusCheckSucceed", {{"reportLevel", ValueKind::Int}}},
         "StatusCheckFailed",
         "StatusCheckRetry"});
    return t;
}

}  // namespace sproutfall::scene::signup
