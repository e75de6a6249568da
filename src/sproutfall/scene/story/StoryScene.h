#pragma once
// The two illustrated pages before the tutorial battle, which the stage select starts for the
// tutorial stage; the last page's next button leads into the tutorial's battle loading scene.
// The story starts and stops no music.
#include <functional>
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/scene/story/StoryViewOrder.h"

namespace sproutfall::scene::story {

class StoryScene : public context::LogicScene {
    LATTIX_GEAR_META(StoryScene)
public:
    using SceneMaker = std::function<std::shared_ptr<context::LogicScene>()>;

    // The battle loading scene of the tutorial stage. It is made by the same maker as the stage
    // select's battles, which the battle loading scene's registration sets; until that scene is
    // part of the game, reaching the end of the story stops with its name.
    static SceneMaker tutorialBattleReadyScene;
    // Back to the default above.
    static void restoreDefaultScenes();

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object StoryScene]"; }

    std::shared_ptr<StoryViewOrder> viewSceneOrder;
};

}  // namespace sproutfall::scene::story
