#pragma once
// The end of the tutorial, over the tutorial battle view it keeps: the tutorial-end overlay is
// shown as the scene is made; its start stops the music and plays the jingle. OK records the
// tutorial as done, saves and leads to the stage select. Nothing is paid and nothing is shared.
#include <memory>

#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/gameResult/TutorialEndViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::gameResult {

class TutorialEndScene : public context::LogicScene {
    LATTIX_GEAR_META(TutorialEndScene)
public:
    explicit TutorialEndScene(std::shared_ptr<TutorialEndViewOrder> view);

    void run();
    void update();
    void viewInput(const lattix::util::EnumValue& input);
    // The tutorial view's touches and pause button, which the end does not use.
    void mouseInput(const lattix::util::EnumValue&) {}
    std::string toString() const override { return "[object TutorialEndScene]"; }

    std::shared_ptr<TutorialEndViewOrder> viewSceneOrder;

    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
};

}  // namespace sproutfall::scene::gameResult
