#pragma once
// The view scene of a normal battle. On the stack, controls and views it shares with the tutorial
// (`shell`) it lays the ground textures and the scenery, makes one view per battle object that
// the logic registers and draws them all from their objects every frame, stamps stains and landed
// parts into the ground, reports long frame gaps, shakes the field, takes the screenshot to share
// and shows the result overlays that the result scenes ask for. Its jobs stand in one source file
// each: BattleSceneClipweaveView.cpp (the layers, the ground and the frame),
// BattleSceneClipweaveViewRegistry.cpp (the objects' views), BattleSceneClipweaveViewHud.cpp (the
// HUD, the pause window's refresh and the screenshot) and BattleSceneClipweaveViewOverlays.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/BattleViewShell.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/gameResult/EndlessGameEndViewOrder.h"
#include "sproutfall/scene/gameResult/GameClearViewOrder.h"
#include "sproutfall/scene/gameResult/GameOverViewOrder.h"

namespace platform::random {
class MersenneTwister;
}

namespace sproutfall::scene::battle {

namespace attack {
class ExplosionClipweaveView;
}
namespace effect {
class BattleStartAnimeClipweaveView;
class ComboEffectClipweaveView;
class CutinAnimeView;
class EnemyPartClipweaveView;
class SighterEffectClipweaveView;
}  // namespace effect
namespace enemy {
class SubEnemyClipweaveView;
}
namespace system {
class TimeCountClipweaveView;
}
namespace tower {
class TowerClipweaveView;
}
namespace ui {
class BossGaugeClipweaveView;
class GrenadeIconClipweaveView;
}  // namespace ui

class EndlessGameResultClipweaveView;
class GameResultLoseClipweaveView;
class GameResultWinClipweaveView;

class BattleSceneClipweaveView : public clipweaveView::ClipweaveViewScene,
                                 public gameResult::EndlessGameEndViewOrder,
                                 public gameResult::GameOverViewOrder,
                                 public gameResult::GameClearViewOrder,
                                 public BattleSceneViewOrder {
    LATTIX_GEAR_META(BattleSceneClipweaveView)
public:
    template <typename View>
    using Registry = BattleViewShell::Registry<View>;

    // The ground textures reach this far past the visible area on every side, and cover the field
    // down to the defence line.
    static constexpr int32_t RENDER_PADDING = 20;
    static constexpr int32_t BACK_HEIGHT = 550;
    // Touches are taken from the third draw on.
    static constexpr int32_t TOUCH_START_FRAME = 3;

    static constexpr const char* FIELD_KEY = Resolver::Background;
    static constexpr const char* WALL_KEY = Resolver::Wall;
    static constexpr const char* TREE1_KEY = Resolver::StageNormalTree01;
    static constexpr const char* TREE2_KEY = Resolver::StageNormalTree02;

    BattleSceneClipweaveView();
    std::string toString() const override { return "[object BattleSceneClipweaveView]"; }

    // ---- The layers, the ground and the frame ----
    void diffusible(lattix::core::GearDiffuseTool& tool) { shell.diffuse(tool); }
    void run();
    void draw();
    // The first step of the end: every view gives its displays back before the layers go, then
    // the registries let them go.
    void endViews();
    void switchLowQuality() override { lowQuality = true; }
    void screenShakesView(const platform::geom::Point& offset) override;
    void saveGroundView() override {}
    // The stain lies on the ground from this call on; its remove changes nothing.
    void addEnemyBlood(const Ptr<effect::EnemyBloodPeek>& peek, const Ptr<effect::EnemyBlood>& blood) override;
    void removeEnemyBlood(const Ptr<effect::EnemyBloodPeek>&) override {}
    // Stamps a landed part and its shadow into the ground, as its view last drew them.
    void stampEnemyPart(effect::EnemyPartClipweaveView& partView);

    // ---- The HUD, the pause window's refresh and the screenshot ----
    // Reports a gap of more than 200 ms since the previous input update, but none across a pause.
    void inputUpdate();
    void changePauseWindowVisible(bool visible) override;
    void changeOmitScreenShotVisible(bool visible);
    // The battle picture without the pause window, the pause button, the tap bursts and any result
    // overlay, 450 pixels wide; the classic layer (cut-ins) is not in it.
    std::shared_ptr<platform::image::BitmapData> captureScreenshot() override;
    Ptr<system::TimeCountViewOrder> addTimeCount(const Ptr<system::TimeCountPeek>& peek,
                                                 system::TimeCountViewPattern::Index pattern) override;
    void addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) override;
    Ptr<attack::FlickAttackViewOrder> addFlickAttack(const Ptr<attack::FlickAttackPeek>& peek,
                                                     const Ptr<attack::FlickAttack>& flick) override;
    void addBossGauge(const Ptr<ui::BossGaugePeek>& peek, const Ptr<ui::BossGauge>& gauge) override;

    // ---- The objects' views ----
    Ptr<tower::TowerViewOrder> addTower(const Ptr<tower::TowerPeek>& peek, const Ptr<tower::Tower>& tower) override;
    Ptr<effect::PlayerViewOrder> addPlayer(const Ptr<effect::PlayerPeek>& peek,
                                           const Ptr<effect::Player>& player) override;
    void addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek, const Ptr<attack::LineOfFire>& lineOfFire) override;
    void addStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) override;
    void removeStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) override;
    Ptr<enemy::EnemyViewOrder> addEnemy(const Ptr<enemy::EnemyPeek>& peek, const Ptr<enemy::Enemy>& enemy) override;
    void removeEnemy(const Ptr<enemy::EnemyPeek>& peek) override;
    Ptr<enemy::EnemyBlockViewOrder> addEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek,
                                                  const Ptr<enemy::EnemyBlock>& block) override;
    void removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek) override;
    Ptr<enemy::BossViewOrder> addBoss(const Ptr<enemy::BossPeek>& peek, const Ptr<enemy::Boss>& boss) override;
    void removeBoss(const Ptr<enemy::BossPeek>& peek) override;
    Ptr<enemy::SubEnemyViewOrder> addSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek,
                                              const Ptr<enemy::SubEnemy>& subEnemy) override;
    void removeSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek) override;
    void addEnemyPart(const Ptr<effect::EnemyPartPeek>& peek, const Ptr<effect::EnemyPart>& part) override;
    void removeEnemyPart(const Ptr<effect::EnemyPartPeek>& peek) override;
    void addCutinAnime(const Ptr<effect::CutinAnimePeek>& peek, const Ptr<effect::CutinAnime>& cutin) override;
    void removeCutinAnime(const Ptr<effect::CutinAnimePeek>& peek) override;
    void addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup) override;
    void removeBullet(const Ptr<attack::BulletViewPeek>& peek) override;
    void addExplosion(const Ptr<attack::ExplosionViewPeek>& peek, const Ptr<attack::ExplosionSetup>& setup) override;
    void removeExplosion(const Ptr<attack::ExplosionViewPeek>& peek) override;
    // The three kinds of effect differ in their layer only, and any remove takes any of them.
    void addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void removeEffect(const Ptr<effect::EffectPeek>& peek) override;
    void removeRifleEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void removeEventEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void addComboEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::ComboEffect>& caption) override;
    void removeComboEffect(const Ptr<effect::EffectPeek>& peek) override;
    void addSighterEffect(const Ptr<effect::SighterEffectPeek>& peek,
                          const Ptr<effect::SighterEffect>& marker) override;
    void removeSighterEffect(const Ptr<effect::SighterEffectPeek>& peek) override;
    void addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void removeTapEffect(const Ptr<effect::EffectPeek>& peek) override;
    // The tutorial's objects are not seen here.
    void addTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>&, const Ptr<enemy::TutorialEnemy>&) override {}
    void removeTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>&) override {}
    void addTutorialEffect(const Ptr<effect::EffectPeek>&, const Ptr<effect::EffectObject>&) override {}
    void removeTutorialEffect(const Ptr<effect::EffectPeek>&) override {}

    // ---- The result overlays (EndlessGameEndViewOrder, GameOverViewOrder, GameClearViewOrder) ----
    void displayEndlessGameEnd(int32_t endlessStageNowScore, int32_t endlessStageNowHunt, int32_t bonusScore) override;
    void updateEndlessGameEnd() override;
    void removeEndlessGameEnd() override;
    void displayGameOver(int32_t playCount, int32_t stageScore, int32_t playScore, int32_t bonusScore,
                         bool playCountNorm, const std::string& hint) override;
    void updateGameOver() override;
    void removeGameOver() override;
    void displayGameClear(int32_t playCount, int32_t stageScore, int32_t bonusScore, bool playCountNorm) override;
    void updateGameClear() override;
    void removeGameClear() override;
    // The overlays' buttons, each raising its result's input.
    void endlessResultOkButtonClick();
    void endlessResultTweetButtonClick();
    void gameOverOkButtonClick();
    void gameOverTweetButtonClick();
    void gameClearOkButtonClick();
    void gameClearTweetButtonClick();

    // The layer stack, the pause controls, the touches and the views the tutorial has as well.
    BattleViewShell shell{*this};
    // Set by switchLowQuality; this view draws the same either way.
    bool lowQuality = false;
    // False only while a screenshot is being taken.
    bool omitScreenShotVisible = true;
    bool pauseWindowVisible = false;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;

    // The normal battle's own rows of the stack: the shadows of flying parts over the ground, and
    // the start animation between the HUD and the tap bursts.
    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr animeLayer;
    // The ground: the field and every stain, the shadows of landed parts, the landed parts.
    std::shared_ptr<platform::gpu::RenderTexture> renderTextureFixedBlood;
    std::shared_ptr<platform::gpu::RenderTexture> renderTextureFixedShadow;
    std::shared_ptr<platform::gpu::RenderTexture> renderTextureFixedParts;
    platform::gpu::ImagePtr imageFixedBlood;
    platform::gpu::ImagePtr imageFixedShadow;
    platform::gpu::ImagePtr imageFixedParts;
    // The stamp of each kind's stain, never on a layer.
    platform::gpu::ImagePtr bloodTomato, bloodPumpkin, bloodPepper, bloodOnion, bloodBean, bloodMiniBean, bloodNasu,
        bloodBamboo, bloodRomanesca, bloodPaprika;

    Registry<effect::CutinAnimeView> cutinAnimeViews;
    Registry<tower::TowerClipweaveView> towers;
    // Walking enemies, bamboo blocks and bosses.
    Registry<enemy::HitAreaObjectView> enemies;
    Registry<attack::ExplosionClipweaveView> explosions;
    Registry<effect::ComboEffectClipweaveView> comboEffects;
    Registry<effect::SighterEffectClipweaveView> sighterEffects;
    Registry<effect::EnemyPartClipweaveView> enemyParts;
    Registry<enemy::SubEnemyClipweaveView> subEnemies;

    std::shared_ptr<effect::BattleStartAnimeClipweaveView> startAnimeView;
    std::shared_ptr<system::TimeCountClipweaveView> timeCountView;
    std::shared_ptr<ui::BossGaugeClipweaveView> bossGaugeView;
    std::shared_ptr<ui::GrenadeIconClipweaveView> grenadeIconView;

    std::shared_ptr<GameResultWinClipweaveView> gameResultWin;
    std::shared_ptr<GameResultLoseClipweaveView> gameResultLose;
    std::shared_ptr<EndlessGameResultClipweaveView> endlessGameEnd;

private:
    void makeGround();
    // A pooled clip put on a layer at a point, given back to the pool at disposal.
    void putScenery(const char* key, const platform::gpu::SpritePtr& layer, double x, double y);
    void makeBloodImages();
    platform::gpu::ImagePtr& bloodImage(enemy::EnemyClassKind::Index kind);
    void refleshUiVieible();
    // An overlay's button, which does nothing once this view is gone.
    std::function<void()> button(void (BattleSceneClipweaveView::*clicked)());
    // A result's overlay on the HUD with these values, its OK and share buttons calling back.
    template <typename Overlay, typename... Values>
    void showResult(std::shared_ptr<Overlay>& shown, void (BattleSceneClipweaveView::*ok)(),
                    void (BattleSceneClipweaveView::*share)(), const Values&... values);

    // The runtime's clock at the previous input update; none while the pause window is up.
    std::optional<int64_t> lastInputUpdateMicros_;
};

}  // namespace sproutfall::scene::battle
