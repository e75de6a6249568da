#pragma once
// The staff credits, opened from the options; back leads to a fresh options scene and leaves the
// back-navigation stack as the options left it.
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/scene/credits/CreditsViewOrder.h"

namespace sproutfall::scene::credits {

class CreditsScene : public context::LogicScene {
    LATTIX_GEAR_META(CreditsScene)
public:
    static constexpr const char* GAME_OPTION_SCENE = "sproutfall.scene.option.GameOptionScene";

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    void backScene();
    std::string toString() const override { return "[object CreditsScene]"; }

    std::shared_ptr<CreditsViewOrder> viewSceneOrder;
};

}  // namespace sproutfall::scene::credits
