#pragma once
// The pause as both battle scenes take it: the pause window opened and closed, and its quit to
// the stage select. It works on the scene's own playing flag, which both scenes keep under the
// same name.

namespace sproutfall::scene::battle {

class BattleScene;
class BattleTutorialScene;

template <typename Scene>
class BattlePause {
public:
    // Quitting leads here.
    static constexpr const char* STAGE_SELECT_SCENE = "sproutfall.scene.stageSelect.StageSelectScene";

    explicit BattlePause(Scene& scene_) : scene(scene_) {}

    // Its button's sound, the frame's sounds let go, the battle stopped and the pause window shown.
    void open();
    // Its button's sound, the battle going on and the pause window hidden.
    void close();
    // Its button's sound and a new stage select in the battle's place.
    void quit();

private:
    Scene& scene;
};

extern template class BattlePause<BattleScene>;
extern template class BattlePause<BattleTutorialScene>;

}  // namespace sproutfall::scene::battle
