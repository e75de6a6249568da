#include "sproutfall/scene/splash/SplashSceneInput.h"

namespace sproutfall::scene::splash {

const lattix::util::EnumType& SplashSceneInput::type() {
    static const lattix::util::EnumType t("sproutfall.scene.splash.SplashSceneInput",
                                          {{"RandomSeedCreated", {{"seed", lattix::util::ValueKind::Int}}},
                                           {"SaveDataLoadComplete", {{"saveText", lattix::util::ValueKind::Text}}}});
    return t;
}

}  // namespace sproutfall::scene::splash
