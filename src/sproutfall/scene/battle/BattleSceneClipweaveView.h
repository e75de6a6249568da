#pragma once
// The view scene of a normal battle. It owns the battle's layers on the GPU game layer (the shaken
// field with its scenery and ground textures, the captions, the HUD, the start animation and the
// tap bursts), makes one view per battle object that the logic registers and draws them all from
// their objects every frame, stamps stains and landed parts into the ground, turns touches, the
// pause controls and the back key into battle inputs, reports long frame gaps, shakes the field,
// takes the screenshot to share and shows the result overlays that the result scenes ask for.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TouchEvent.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/_BattleSceneClipweaveView/ViewRegistry.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/gameResult/EndlessGameEndViewOrder.h"
#include "sproutfall/scene/gameResult/GameClearViewOrder.h"
#include "sproutfall/scene/gameResult/GameOverViewOrder.h"

namespace lattix::core {
class GearDiffuseTool;
}
namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}
namespace sproutfall::clipweaveView {
class GeneralContainer;
}
namespace sproutfall::context {
class GlobalStatus;
}
namespace sproutfall::device {
class BackKeyAction;
}

namespace sproutfall::scene::battle {

namespace attack {
class BulletClipweaveView;
class ExplosionClipweaveView;
class LineOfFireClipweaveView;
}  // namespace attack
namespace effect {
class BattleStartAnimeClipweaveView;
class ComboEffectClipweaveView;
class CutinAnimeView;
class EffectObjectClipweaveView;
class EnemyPartClipweaveView;
class PlayerClipweaveView;
class SighterEffectClipweaveView;
class TapEffectClipweaveView;
}  // namespace effect
namespace enemy {
class HitAreaObjectView;
class SubEnemyClipweaveView;
}  // namespace enemy
namespace system {
class TimeCountClipweaveView;
}
namespace tower {
class TowerClipweaveView;
}
namespace ui {
class BossGaugeClipweaveView;
class GrenadeIconClipweaveView;
class ShotButtonClipweaveView;
class ShotButtonRailClipweaveView;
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
    using Registry = _BattleSceneClipweaveView::ViewRegistry<View>;

    // The ground textures reach this far past the visible area on every side, and cover the field
    // down to the defence line.
    static constexpr int32_t RENDER_PADDING = 20;
    static constexpr int32_t BACK_HEIGHT = 550;
    // Touches are taken from the third draw on.
    static constexpr int32_t TOUCH_START_FRAME = 3;
    // The dim over the contents area while the pause window is shown.
    static constexpr uint32_t PAUSE_DIM_COLOR = 0x46000000;
    static const platform::geom::Point PAUSE_BUTTON_POINT;

    static constexpr const char* FIELD_KEY = Resolver::Background;
    static constexpr const char* WALL_KEY = Resolver::Wall;
    static constexpr const char* TREE1_KEY = Resolver::StageNormalTree01;
    static constexpr const char* TREE2_KEY = Resolver::StageNormalTree02;

    BattleSceneClipweaveView();

    void diffusible(lattix::core::GearDiffuseTool& tool);
    void run();
    void inputUpdate();
    void draw();

    // BattleSceneViewOrder: the whole battle.
    void switchLowQuality() override { lowQuality = true; }
    void screenShakesView(const platform::geom::Point& offset) override;
    void saveGroundView() override {}
    void changePauseWindowVisible(bool visible) override;
    // The battle picture without the pause window, the pause button, the tap bursts and any result
    // overlay, 450 pixels wide; the classic layer (cut-ins) is not in it.
    std::shared_ptr<platform::image::BitmapData> captureScreenshot() override;
    void changeOmitScreenShotVisible(bool visible);

    // BattleSceneViewOrder: the objects' views.
    void removeTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>&) override {}
    void removeTutorialEffect(const Ptr<effect::EffectPeek>&) override {}
    void removeTapEffect(const Ptr<effect::EffectPeek>& peek) override;
    void removeSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek) override;
    void removeStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) override;
    void removeSighterEffect(const Ptr<effect::SighterEffectPeek>& peek) override;
    void removeRifleEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void removeExplosion(const Ptr<attack::ExplosionViewPeek>& peek) override;
    void removeEventEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void removeEnemyPart(const Ptr<effect::EnemyPartPeek>& peek) override;
    void removeEnemyBlood(const Ptr<effect::EnemyBloodPeek>&) override {}
    void removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek) override;
    void removeEnemy(const Ptr<enemy::EnemyPeek>& peek) override;
    void removeEffect(const Ptr<effect::EffectPeek>& peek) override;
    void removeCutinAnime(const Ptr<effect::CutinAnimePeek>& peek) override;
    void removeComboEffect(const Ptr<effect::EffectPeek>& peek) override;
    void removeBullet(const Ptr<attack::BulletViewPeek>& peek) override;
    void removeBoss(const Ptr<enemy::BossPeek>& peek) override;
    void addTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>&, const Ptr<enemy::TutorialEnemy>&) override {}
    void addTutorialEffect(const Ptr<effect::EffectPeek>&, const Ptr<effect::EffectObject>&) override {}
    Ptr<tower::TowerViewOrder> addTower(const Ptr<tower::TowerPeek>& peek, const Ptr<tower::Tower>& tower) override;
    Ptr<system::TimeCountViewOrder> addTimeCount(const Ptr<system::TimeCountPeek>& peek,
                                                 system::TimeCountViewPattern::Index pattern) override;
    void addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    Ptr<enemy::SubEnemyViewOrder> addSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek,
                                              const Ptr<enemy::SubEnemy>& subEnemy) override;
    void addStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) override;
    void addSighterEffect(const Ptr<effect::SighterEffectPeek>& peek,
                          const Ptr<effect::SighterEffect>& marker) override;
    void addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) override;
    void addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    Ptr<effect::PlayerViewOrder> addPlayer(const Ptr<effect::PlayerPeek>& peek,
                                           const Ptr<effect::Player>& player) override;
    void addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek, const Ptr<attack::LineOfFire>& lineOfFire) override;
    Ptr<attack::FlickAttackViewOrder> addFlickAttack(const Ptr<attack::FlickAttackPeek>& peek,
                                                     const Ptr<attack::FlickAttack>& flick) override;
    void addExplosion(const Ptr<attack::ExplosionViewPeek>& peek, const Ptr<attack::ExplosionSetup>& setup) override;
    void addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void addEnemyPart(const Ptr<effect::EnemyPartPeek>& peek, const Ptr<effect::EnemyPart>& part) override;
    void addEnemyBlood(const Ptr<effect::EnemyBloodPeek>& peek, const Ptr<effect::EnemyBlood>& blood) override;
    Ptr<enemy::EnemyBlockViewOrder> addEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek,
                                                  const Ptr<enemy::EnemyBlock>& block) override;
    Ptr<enemy::EnemyViewOrder> addEnemy(const Ptr<enemy::EnemyPeek>& peek, const Ptr<enemy::Enemy>& enemy) override;
    void addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void addCutinAnime(const Ptr<effect::CutinAnimePeek>& peek, const Ptr<effect::CutinAnime>& cutin) override;
    void addComboEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::ComboEffect>& caption) override;
    void addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup) override;
    void addBossGauge(const Ptr<ui::BossGaugePeek>& peek, const Ptr<ui::BossGauge>& gauge) override;
    Ptr<enemy::BossViewOrder> addBoss(const Ptr<enemy::BossPeek>& peek, const Ptr<enemy::Boss>& boss) override;

    // The result overlays (EndlessGameEndViewOrder, GameOverViewOrder, GameClearViewOrder).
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

    // The overlays' buttons and the pause controls, each raising its input.
    void endlessResultOkButtonClick();
    void endlessResultTweetButtonClick();
    void gameOverOkButtonClick();
    void gameOverTweetButtonClick();
    void gameClearOkButtonClick();
    void gameClearTweetButtonClick();
    void pauseButtonClicked();
    void quitGameButtonClicked();
    void resumeButtonClicked();
    void shareButtonClicked();

    // A touch event on the GPU stage: the battle inputs of its first touch.
    void onTouch(platform::gpu::TouchEvent& event);
    // Stamps a landed part and its shadow into the ground, as its view last drew them.
    void stampEnemyPart(effect::EnemyPartClipweaveView& partView);
    // The first step of the end: the views hand their pooled displays back while the pools are
    // open and before the layers that hold them are destroyed, so that no display is destroyed
    // twice; then the registries let them go.
    void endViews();

    std::string toString() const override { return "[object BattleSceneClipweaveView]"; }

    // Draws done so far.
    int32_t frame = 0;
    // Set by switchLowQuality; this view draws the same either way.
    bool lowQuality = false;
    // False only while a screenshot is being taken.
    bool omitScreenShotVisible = true;
    bool pauseWindowVisible = false;
    // The part of the game layer the screen shows, as it was when the scene ran.
    platform::geom::Rectangle contentsArea;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweaveView::GeneralContainer> generalContainer;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    platform::gpu::ButtonPtr pauseButton;
    platform::gpu::SpritePtr pauseWindow;

    // The layer stack, bottom first: the shaken field and what lies on it, then the captions, the
    // HUD, the start animation and the tap bursts.
    platform::gpu::SpritePtr wiggleLayer;
    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr enemyShadowLayer;
    platform::gpu::SpritePtr entityLayer;
    platform::gpu::SpritePtr flyingPartsLayer;
    platform::gpu::SpritePtr explosionLayer;
    platform::gpu::SpritePtr wallLayer;
    platform::gpu::SpritePtr bulletLayer;
    platform::gpu::SpritePtr rifleLayer;
    platform::gpu::SpritePtr lineOfFireLayer;
    platform::gpu::SpritePtr bombLayer;
    platform::gpu::SpritePtr treeLayer;
    platform::gpu::SpritePtr eventLayer;
    platform::gpu::SpritePtr sighterLayer;
    platform::gpu::SpritePtr bonusLayer;
    platform::gpu::SpritePtr comboLayer;
    platform::gpu::SpritePtr comboBonusLayer;
    platform::gpu::SpritePtr uiLayer;
    platform::gpu::SpritePtr animeLayer;
    platform::gpu::SpritePtr tapLayer;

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
    Registry<attack::BulletClipweaveView> bullets;
    Registry<attack::ExplosionClipweaveView> explosions;
    Registry<effect::EffectObjectClipweaveView> effects;
    Registry<effect::ComboEffectClipweaveView> comboEffects;
    Registry<effect::SighterEffectClipweaveView> sighterEffects;
    Registry<effect::TapEffectClipweaveView> tapEffects;
    Registry<effect::EnemyPartClipweaveView> enemyParts;
    Registry<enemy::SubEnemyClipweaveView> subEnemies;

    std::shared_ptr<effect::BattleStartAnimeClipweaveView> startAnimeView;
    std::shared_ptr<attack::LineOfFireClipweaveView> lineOfFireView;
    std::shared_ptr<ui::ShotButtonClipweaveView> shotButtonView;
    std::shared_ptr<system::TimeCountClipweaveView> timeCountView;
    std::shared_ptr<effect::PlayerClipweaveView> playerView;
    std::shared_ptr<ui::BossGaugeClipweaveView> bossGaugeView;
    std::shared_ptr<ui::GrenadeIconClipweaveView> grenadeIconView;
    std::shared_ptr<ui::ShotButtonRailClipweaveView> shotButtonRailView;

    std::shared_ptr<GameResultWinClipweaveView> gameResultWin;
    std::shared_ptr<GameResultLoseClipweaveView> gameResultLose;
    std::shared_ptr<EndlessGameResultClipweaveView> endlessGameEnd;

private:
    // A layer made and registered to leave with its children at disposal.
    platform::gpu::SpritePtr makeLayer(const platform::gpu::SpritePtr& parent, bool touchable = true);
    // A ground texture over the visible area and its image on the shaken layer.
    void makeGroundTexture(std::shared_ptr<platform::gpu::RenderTexture>& texture, platform::gpu::ImagePtr& image);
    // A pooled clip put on a layer at a point, given back to the pool at disposal.
    void putScenery(const char* key, const platform::gpu::SpritePtr& layer, double x, double y);
    void makePauseButton();
    void makePauseWindow();
    void setupBackKey();
    void makeBloodImages();
    platform::gpu::ImagePtr& bloodImage(enemy::EnemyClassKind::Index kind);
    platform::gpu::ButtonPtr makeButton(const std::string& up, const std::string& down, double x, double y,
                                        std::function<void()> onTriggered);
    void refleshUiVieible();
    void addEffectOn(const platform::gpu::SpritePtr& layer, const Ptr<effect::EffectPeek>& peek,
                     const Ptr<effect::EffectObject>& effect);
    // Removes a child view's gear, if it has one still.
    void removeView(const std::shared_ptr<lattix::core::GearHolderImpl>& view);
    void sortEntityLayer();
    void raise(const lattix::util::EnumValue& input);

    // The runtime's clock at the previous input update; none while the pause window is up.
    std::optional<int64_t> lastInputUpdateMicros_;
    platform::runtime::EventDispatcher::ListenerId touchListenerId_ = 0;
};

}  // namespace sproutfall::scene::battle
