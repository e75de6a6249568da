#pragma once
// The view scene of the tutorial battle: a copy of the battle's layer stack over the fixed
// tutorial field, the views of the rifle, its shots and effects, the scarecrows, the tap bursts
// and the guide markers, the pause controls, and after the tutorial the tutorial-end overlay
// that the end scene keeps this view for. Touches, the pause controls and the back key become
// battle inputs through Hook.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TouchEvent.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/_BattleSceneClipweaveView/ViewRegistry.h"
#include "sproutfall/scene/gameResult/TutorialEndViewOrder.h"

namespace lattix::core {
class GearDiffuseTool;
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
class LineOfFireClipweaveView;
}  // namespace attack
namespace effect {
class EffectObjectClipweaveView;
class PlayerClipweaveView;
class TapEffectClipweaveView;
class TutorialEffectClipweaveView;
}  // namespace effect
namespace enemy {
class TutorialEnemyClipweaveView;
}
namespace ui {
class ShotButtonClipweaveView;
class ShotButtonRailClipweaveView;
}  // namespace ui

class TutorialEndClipweaveView;

class BattleTutorialSceneClipweaveView : public clipweaveView::ClipweaveViewScene,
                                         public gameResult::TutorialEndViewOrder,
                                         public BattleSceneViewOrder {
    LATTIX_GEAR_META(BattleTutorialSceneClipweaveView)
public:
    template <typename View>
    using Registry = _BattleSceneClipweaveView::ViewRegistry<View>;

    // The ground textures reach this far past the visible area on every side.
    static constexpr int32_t RENDER_PADDING = 10;
    // Where the field picture's top-left corner lies on the game layer, whatever the contents area.
    static constexpr double FIELD_LEFT = -70;
    static constexpr double FIELD_TOP = -92;
    // The field picture's pivot.
    static constexpr double FIELD_PIVOT_Y = 82;
    // The embedded picture of the field.
    static constexpr const char* FIELD_PICTURE = "StageTutorialField";

    BattleTutorialSceneClipweaveView();

    void diffusible(lattix::core::GearDiffuseTool& tool);
    void run();
    void draw();

    // TutorialEndViewOrder.
    void displayTutorialEnd() override;
    void updateTutorialEnd() override;
    void removeTutorialEnd() override;
    void tutorialEndOkButtonClick();

    // BattleSceneViewOrder: what the tutorial uses.
    void changePauseWindowVisible(bool visible) override;
    void addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek, const Ptr<attack::LineOfFire>& lineOfFire) override;
    void addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) override;
    Ptr<effect::PlayerViewOrder> addPlayer(const Ptr<effect::PlayerPeek>& peek,
                                           const Ptr<effect::Player>& player) override;
    void addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup) override;
    void removeBullet(const Ptr<attack::BulletViewPeek>& peek) override;
    void addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void removeEffect(const Ptr<effect::EffectPeek>& peek) override;
    void addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void removeRifleEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void removeEventEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override;
    void removeTapEffect(const Ptr<effect::EffectPeek>& peek) override;
    void addTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek, const Ptr<enemy::TutorialEnemy>& enemy) override;
    void removeTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek) override;
    void addTutorialEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& marker) override;
    void removeTutorialEffect(const Ptr<effect::EffectPeek>& peek) override;

    // BattleSceneViewOrder: what the tutorial has not.
    void switchLowQuality() override {}
    void screenShakesView(const platform::geom::Point&) override {}
    void saveGroundView() override {}
    void addStartAnime(const Ptr<effect::BattleStartAnimePeek>&) override {}
    void removeStartAnime(const Ptr<effect::BattleStartAnimePeek>&) override {}
    void addSighterEffect(const Ptr<effect::SighterEffectPeek>&, const Ptr<effect::SighterEffect>&) override {}
    void removeSighterEffect(const Ptr<effect::SighterEffectPeek>&) override {}
    void addExplosion(const Ptr<attack::ExplosionViewPeek>&, const Ptr<attack::ExplosionSetup>&) override {}
    void removeExplosion(const Ptr<attack::ExplosionViewPeek>&) override {}
    void addEnemyPart(const Ptr<effect::EnemyPartPeek>&, const Ptr<effect::EnemyPart>&) override {}
    void removeEnemyPart(const Ptr<effect::EnemyPartPeek>&) override {}
    void addEnemyBlood(const Ptr<effect::EnemyBloodPeek>&, const Ptr<effect::EnemyBlood>&) override {}
    void removeEnemyBlood(const Ptr<effect::EnemyBloodPeek>&) override {}
    void addCutinAnime(const Ptr<effect::CutinAnimePeek>&, const Ptr<effect::CutinAnime>&) override {}
    void removeCutinAnime(const Ptr<effect::CutinAnimePeek>&) override {}
    void addComboEffect(const Ptr<effect::EffectPeek>&, const Ptr<effect::ComboEffect>&) override {}
    void removeComboEffect(const Ptr<effect::EffectPeek>&) override {}
    void addBossGauge(const Ptr<ui::BossGaugePeek>&, const Ptr<ui::BossGauge>&) override {}
    void removeSubEnemy(const Ptr<enemy::SubEnemyPeek>&) override {}
    void removeEnemy(const Ptr<enemy::EnemyPeek>&) override {}
    void removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>&) override {}
    void removeBoss(const Ptr<enemy::BossPeek>&) override {}
    // Refused: "未対応" and "使えない機能".
    std::shared_ptr<platform::image::BitmapData> captureScreenshot() override;
    Ptr<system::TimeCountViewOrder> addTimeCount(const Ptr<system::TimeCountPeek>& peek,
                                                 system::TimeCountViewPattern::Index pattern) override;
    // Only the normal battle makes these: each gets a view of its kind, which is never drawn.
    Ptr<tower::TowerViewOrder> addTower(const Ptr<tower::TowerPeek>& peek, const Ptr<tower::Tower>& tower) override;
    Ptr<enemy::SubEnemyViewOrder> addSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek,
                                              const Ptr<enemy::SubEnemy>& subEnemy) override;
    Ptr<attack::FlickAttackViewOrder> addFlickAttack(const Ptr<attack::FlickAttackPeek>& peek,
                                                     const Ptr<attack::FlickAttack>& flick) override;
    Ptr<enemy::EnemyViewOrder> addEnemy(const Ptr<enemy::EnemyPeek>& peek, const Ptr<enemy::Enemy>& enemy) override;
    Ptr<enemy::EnemyBlockViewOrder> addEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek,
                                                  const Ptr<enemy::EnemyBlock>& block) override;
    Ptr<enemy::BossViewOrder> addBoss(const Ptr<enemy::BossPeek>& peek, const Ptr<enemy::Boss>& boss) override;

    // The pause controls, each raising its input.
    void pauseButtonClicked();
    void quitGameButtonClicked();
    void resumeButtonClicked();
    // A touch event on the GPU stage: the battle inputs of its first touch. The event goes on to
    // the buttons under it.
    void onTouch(platform::gpu::TouchEvent& event);
    // The first step of the end: the child views give their displays back before the layers that
    // hold them are destroyed.
    void endViews();

    std::string toString() const override { return "[object BattleTutorialSceneClipweaveView]"; }

    // The part of the game layer the screen shows, as it was when the scene ran.
    platform::geom::Rectangle contentsArea;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweaveView::GeneralContainer> generalContainer;
    std::shared_ptr<device::BackKeyAction> backKeyAction;

    Registry<enemy::TutorialEnemyClipweaveView> enemies;
    Registry<attack::BulletClipweaveView> bullets;
    Registry<effect::EffectObjectClipweaveView> effects;
    Registry<effect::TutorialEffectClipweaveView> tutorialEffects;
    Registry<effect::TapEffectClipweaveView> tapEffects;
    std::shared_ptr<attack::LineOfFireClipweaveView> lineOfFireView;
    std::shared_ptr<ui::ShotButtonClipweaveView> shotButtonView;
    std::shared_ptr<effect::PlayerClipweaveView> playerView;
    std::shared_ptr<ui::ShotButtonRailClipweaveView> shotButtonRailView;
    std::shared_ptr<TutorialEndClipweaveView> tutorialEnd;

    // The ground: the field, and two textures that stay empty.
    std::shared_ptr<platform::gpu::RenderTexture> backgroundLayer;
    std::shared_ptr<platform::gpu::RenderTexture> shadowLayer;
    std::shared_ptr<platform::gpu::RenderTexture> partsLayer;
    std::shared_ptr<platform::gpu::Texture> fieldTexture;
    platform::gpu::ButtonPtr pauseButton;
    platform::gpu::SpritePtr pauseWindow;

    // The layer stack, bottom first.
    platform::gpu::SpritePtr wiggleLayer;
    platform::gpu::SpritePtr enemyShadowLayer;
    platform::gpu::SpritePtr entityLayer;
    platform::gpu::SpritePtr flyingPartsLayer;
    platform::gpu::SpritePtr bulletLayer;
    platform::gpu::SpritePtr explosionLayer;
    platform::gpu::SpritePtr wallLayer;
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
    platform::gpu::SpritePtr advertisementLayer;
    platform::gpu::SpritePtr tapLayer;

private:
    platform::gpu::SpritePtr makeLayer(const platform::gpu::SpritePtr& parent, bool touchable = true);
    std::shared_ptr<platform::gpu::RenderTexture> makeGroundTexture();
    void drawField();
    void makePauseButton();
    void makePauseWindow();
    void setupBackKey();
    platform::gpu::ButtonPtr makeButton(const std::string& up, const std::string& down, double x, double y,
                                        std::function<void()> onTriggered);
    void addEffectOn(const platform::gpu::SpritePtr& layer, const Ptr<effect::EffectPeek>& peek,
                     const Ptr<effect::EffectObject>& effect);
    // Adds a view as a child that is never drawn and goes with this view.
    template <typename View>
    std::shared_ptr<View> keep(std::shared_ptr<View> view);
    void removeView(const std::shared_ptr<lattix::core::GearHolderImpl>& view);
    void raise(const lattix::util::EnumValue& input);

    platform::runtime::EventDispatcher::ListenerId touchListenerId_ = 0;
};

}  // namespace sproutfall::scene::battle
