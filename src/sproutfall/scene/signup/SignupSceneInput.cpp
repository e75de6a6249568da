/*
 * Defines the runtime type of the sign-up inputs, listing parameters for the two success answers,
 * the only ones built with data.
 */
#include "sproutfall/scene/signup/SignupSceneInput.h"

namespace sproutfall::scene::signup {

using lattix::util::ValueKind;

// The parameter order must match the header's factories and the positions SignupScene::viewInput
// reads.
LATTIX_ENUM_TYPE(SignupSceneInput, "sproutfall.scene.signup.SignupSceneInput",
                 {"SignupSucceed",
                  {{"userId", ValueKind::Text}, {"serverTime", ValueKind::Text}, {"reportLevel", ValueKind::Int}}},
                 {"StatusCheckSucceed", {{"reportLevel", ValueKind::Int}}});

}  // namespace sproutfall::scene::signup
