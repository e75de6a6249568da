#pragma once
// The end card after the clear of stage 20 or an endless run of 1000 kills: a short card with its
// own sound, played once; from its 45th frame a tap leads to the stage select.
#include <memory>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/scene/endCard/EndCardSceneViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::endCard {

class EndCardScene : public context::LogicScene {
    LATTIX_GEAR_META(EndCardScene)
public:
    // The frame of the card from which a tap counts.
    static constexpr int END_CARD_WAIT = 45;
    // The stage select is made by its registered name, so that the end card does not depend on
    // how it is built.
    static constexpr const char* STAGE_SELECT_SCENE = "sproutfall.scene.stageSelect.StageSelectScene";

    // The stage whose result led here.
    explicit EndCardScene(lattix::util::EnumValue selectStage);

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object EndCardScene]"; }

    lattix::util::EnumValue selectStage;
    std::shared_ptr<EndCardSceneViewOrder> viewSceneOrder;
    std::shared_ptr<util::SoundManager> soundManager;
};

}  // namespace sproutfall::scene::endCard
