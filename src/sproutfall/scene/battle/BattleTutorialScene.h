#pragma once
// The logic scene of the tutorial battle: a reduced battle with the rifle, its shots and their
// effects, the tap bursts and the tutorial scarecrows, walked through by the tutorial process,
// which puts the guide markers on the field. When the process is over, the tutorial end scene
// takes over this scene's view.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/BattleListPasses.h"
#include "sproutfall/scene/battle/BattlePause.h"
#include "sproutfall/scene/battle/BattleRifle.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"

namespace platform::random {
class MersenneTwister;
}

namespace sproutfall::scene::battle {

namespace attack {
class AttackArea;
class Bullet;
class BulletFactory;
}  // namespace attack
namespace effect {
class Player;
}
namespace system {
class GameOverClass;
}
namespace ui {
class ShotButton;
}

class BattleTutorialScene : public BattleSceneParent {
public:
    static constexpr int32_t BULLET_MAX_NUM = 30;
    static constexpr int32_t TUTORIAL_ENEMY_MAX_NUM = 10;
    static constexpr int32_t EFFECT_MAX_NUM = 400;
    static constexpr int32_t TUTORIAL_EFFECT_MAX_NUM = 50;
    static constexpr int32_t TAP_EFFECT_MAX_NUM = 10;

    BattleTutorialScene();

    void update() override;
    // The tutorial never shakes.
    void screenShakesComparison(double) override {}
    void run() override;
    void removeTutorialEnemy(const std::shared_ptr<enemy::TutorialEnemy>& enemy);
    void removeTutorialEffectObject(const std::shared_ptr<effect::EffectObject>& marker) override;
    void removeTapEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    void removeEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    void removeBullet(const std::shared_ptr<attack::Bullet>& bullet);
    // Touches: ignored while paused and, for a press, before the first step.
    void inputMouseUp() override;
    void inputMouseDrag(const platform::geom::Point& point) override;
    void inputMouseDown(const platform::geom::Point& point) override;
    void diffusible(lattix::core::GearDiffuseTool& tool) override;
    // Each dropped without a word when its list is full.
    void createTutorialEffectObject(const std::shared_ptr<effect::EffectObject>& marker) override;
    void createTapEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    void createEffectObject(const std::shared_ptr<effect::EffectObject>& effect) override;
    void createBullet(const std::shared_ptr<attack::Bullet>& bullet);
    std::shared_ptr<enemy::TutorialEnemy> createEnemyTutorial(const platform::geom::Point& point,
                                                              bool withHint) override;
    // The tutorial end scene takes over this scene's view.
    void changeStageSelectScene() override;
    void battleResume() override;
    // Leaves for the stage select; the tutorial stays not done.
    void battleQuitGame() override;
    void battlePause() override;
    // The attack area of every shot, in slot order.
    void attackAreaLoop(const std::function<void(const std::shared_ptr<attack::AttackArea>&)>& action);

    std::string toString() const override { return "[object BattleTutorialScene]"; }

    // False while the pause window is open.
    bool isPlaying = true;
    // The aim and the shots use level 1 whatever the save holds.
    bool tutorialFlag = true;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    std::shared_ptr<system::GameOverClass> gameOver;
    std::shared_ptr<effect::Player> player;
    std::shared_ptr<ui::ShotButton> shotButton;
    std::shared_ptr<attack::BulletFactory> bulletFactory;
    context::LoopVector<attack::Bullet> bulletList;
    context::LoopVector<enemy::TutorialEnemy> tutorialEnemyList;
    context::LoopVector<effect::EffectObject> effectList;
    context::LoopVector<effect::EffectObject> tutorialEffectList;
    context::LoopVector<effect::EffectObject> tapEffectList;

private:
    void hitPass(const std::shared_ptr<attack::AttackArea>& area);

    BattleListPasses lists{*this};
    BattleRifle<BattleTutorialScene> rifle{*this};
    BattlePause<BattleTutorialScene> pause{*this};
};

}  // namespace sproutfall::scene::battle
