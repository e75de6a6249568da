#pragma once
// The battle context: the base of the normal and the tutorial battle scene, and the one object
// through which every battle entity reaches the battle. It holds the shared battle state and the
// operations every battle scene does the same way; the scene-dependent ones fail here with
// "未定義" and are given by the scenes.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "lattix/core/ClassMeta.h"
#include "lattix/util/EnumValue.h"
#include "platform/geom/Point.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"

namespace lattix::core {
class GearDiffuseTool;
}
namespace platform::image {
class BitmapData;
}
namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::config {
class DevConfig;
}
namespace sproutfall::context {
class GlobalStatus;
}
namespace sproutfall::device {
class BackKeyAction;
}
namespace sproutfall::extensions {
class ShareManager;
}
namespace sproutfall::feedback {
class FeedbackContainer;
}
namespace sproutfall::util {
class SoundManager;
}
namespace sproutfall::scene::challenge::date {
class ChallengeListPeek2;
}

namespace sproutfall::scene::battle {

class BattleSceneViewOrder;
namespace attack {
class LineOfFire;
}
namespace effect {
class BattleStartAnime;
class CutinAnime;
class EffectObject;
}  // namespace effect
namespace enemy {
class Boss;
class TutorialEnemy;
}  // namespace enemy
namespace stage {
class TutorialProcess;
}
namespace system {
class GameScore;
class TimeCount;
}  // namespace system
namespace ui {
class BossGauge;
}

class BattleSceneParent : public context::LogicScene {
    LATTIX_GEAR_META(BattleSceneParent)
public:
    // Frames of the spawn pause of an endless stage.
    static constexpr int32_t SAVE_GROUND_MAX_COUNT = 10;

    explicit BattleSceneParent(const lattix::util::EnumValue& selectStage);

    // The view's inputs, each to its operation.
    virtual void viewInput(const lattix::util::EnumValue& input);
    virtual void update() {}
    void setShotButtonPoint(const platform::geom::Point& point);
    virtual void screenShakesComparison(double strength);
    virtual void screenEnemyExit();
    virtual void screenEnemyAppearance();
    // Starts (or restarts) the 10-frame spawn pause.
    void saveGroundCountStart();
    virtual void run();
    virtual void removeTutorialEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    void removeStartAnime(const std::shared_ptr<effect::BattleStartAnime>& anime);
    void removeCutinAnime(const std::shared_ptr<effect::CutinAnime>& cutin);
    virtual void pauseShare();
    virtual void passChangeFormation(const std::shared_ptr<enemy::Boss>& boss);
    virtual void inputMouseUp();
    virtual void inputMouseDrag(const platform::geom::Point& point);
    virtual void inputMouseDown(const platform::geom::Point& point);
    // The view saw a frame gap long enough for the low-quality fallback; a scene without one ignores it.
    virtual void inputLowQuality() {}
    void exModeChange() { exMode = true; }
    // Starts a new cut-in of the kind and freezes the battle while it runs.
    void enemyCutinAnime(enemy::EnemyClassKind::Index kind);
    void endlessStageScoreAppearance(int32_t points) { endlessStageNowScore += points; }
    void endlessStageNowHuntAppearance();
    void endlessModeChange() { endlessMode = true; }
    // Queues an effect that arose during the hit pass; the scene creates it after the deaths.
    void effectObjectKeep(const std::shared_ptr<effect::EffectObject>& effect) { effectKeepList.push_back(effect); }
    virtual void diffusible(lattix::core::GearDiffuseTool& tool);
    void deactive() { battlePause(); }
    virtual void createTutorialEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    virtual std::shared_ptr<enemy::TutorialEnemy> createEnemyTutorial(const platform::geom::Point& point,
                                                                      bool withHint);
    virtual void createEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    virtual void createComboEffectObject(const std::shared_ptr<effect::EffectObject>& caption);
    virtual void changeStageSelectScene();
    // Stores a screenshot of the battle view as the picture to share.
    void captureScreenshot();
    virtual void callGameOver(system::GameOverKind::Index kind);
    void bossModeChange() { bossMode = true; }
    virtual void battleResume();
    virtual void battleQuitGame();
    virtual void battlePause();
    virtual void allExplosionStart(const platform::geom::Point& point);
    virtual void aggerExplosionEvent(const platform::geom::Point& point);

    std::string toString() const override { return "[object BattleSceneParent]"; }

    // Injected services.
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<extensions::ShareManager> shareManager;
    std::shared_ptr<config::DevConfig> devconfig;

    lattix::util::EnumValue selectStage;
    std::shared_ptr<BattleSceneViewOrder> viewSceneOrder;
    bool startAnimeScene = false;
    std::shared_ptr<effect::BattleStartAnime> startAnime;
    bool cutinAnimeScene = false;
    std::shared_ptr<effect::CutinAnime> cutinAnime;
    // Frames left of the spawn pause.
    int32_t saveGroundCount = 0;
    // Walking enemies on the field, mini beans included.
    int32_t screenEnemy = 0;
    bool mouseClick = false;
    platform::geom::Point mousePoint;
    // The current touch began in the aiming zone.
    bool firstMouseClickPoint = false;
    platform::geom::Point shotButtonPoint;
    bool bossMode = false;
    bool exMode = false;
    bool endlessMode = false;
    // The finale has started: no more spawning.
    bool allExplosion = false;
    int32_t endlessStageNowHunt = 0;
    int32_t endlessStageNowScore = 0;
    std::vector<std::shared_ptr<effect::EffectObject>> effectKeepList;
    std::shared_ptr<challenge::date::ChallengeListPeek2> challengeListPeek;
    std::shared_ptr<attack::LineOfFire> lineOfFire;
    std::shared_ptr<system::GameScore> gameScore;
    std::shared_ptr<system::TimeCount> timeCount;
    std::shared_ptr<ui::BossGauge> bossGauge;
    // The tutorial battle's step machine; none in the normal battle.
    std::shared_ptr<stage::TutorialProcess> tutorialProcess;
    std::shared_ptr<device::BackKeyAction> backKeyAction;

protected:
    // The two set-up steps every battle begins with: the shared generator fetched into the
    // scene's field, which is emptied when the scene is let go, and the back key taken.
    void takeGeneratorAndBackKey(std::shared_ptr<platform::random::MersenneTwister>& generator);
    // The Diffusible step of either scene: the scene published under BattleSceneParent, then its
    // view scene of the kind asked for and published under BattleSceneViewOrder.
    void publishWithView(lattix::core::GearDiffuseTool& tool, const lattix::util::EnumValue& viewSceneKind);
    // The battle view, which goes on serving the scene that takes over at the battle's end through
    // that scene's own contract.
    template <typename Order>
    std::shared_ptr<Order> viewForResult() const {
        auto order = std::dynamic_pointer_cast<Order>(viewSceneOrder);
        if (!order) throw std::runtime_error("バトルのビューが結果画面を表示できません");
        return order;
    }
};

}  // namespace sproutfall::scene::battle
