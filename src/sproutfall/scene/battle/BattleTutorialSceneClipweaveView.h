#pragma once
// The view scene of the tutorial battle, made of the normal battle's stack, controls and views
// (`shell`): over the fixed tutorial field it shows the rifle, its shots and effects, the
// scarecrows, the tap bursts and the guide markers, and after the tutorial the tutorial-end
// overlay that the end scene keeps this view for.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/scene/battle/BattleViewShell.h"
#include "sproutfall/scene/battle/effect/EffectPeek.h"
#include "sproutfall/scene/battle/effect/TutorialEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyPeek.h"
#include "sproutfall/scene/gameResult/TutorialEndViewOrder.h"

namespace sproutfall::scene::battle {

class TutorialEndClipweaveView;

class BattleTutorialSceneClipweaveView : public clipweaveView::ClipweaveViewScene,
                                         public gameResult::TutorialEndViewOrder,
                                         public BattleSceneViewOrder {
    LATTIX_GEAR_META(BattleTutorialSceneClipweaveView)
public:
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

    void diffusible(lattix::core::GearDiffuseTool& tool) { shell.diffuse(tool); }
    void run();
    void draw();

    // TutorialEndViewOrder.
    void displayTutorialEnd() override;
    void updateTutorialEnd() override;
    void removeTutorialEnd() override;
    void tutorialEndOkButtonClick();

    // BattleSceneViewOrder: the views the tutorial has, those it shares with the normal battle
    // first. Its pause window shows and hides and changes nothing else.
    void addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek, const Ptr<attack::LineOfFire>& lineOfFire) override {
        shell.addLineOfFire(peek, lineOfFire);
    }
    void addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) override {
        shell.addShotButton(peek, button);
    }
    Ptr<effect::PlayerViewOrder> addPlayer(const Ptr<effect::PlayerPeek>& peek,
                                           const Ptr<effect::Player>& player) override {
        return shell.addPlayer(peek, player);
    }
    void addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup) override {
        shell.addBullet(peek, setup);
    }
    void removeBullet(const Ptr<attack::BulletViewPeek>& peek) override { shell.removeBullet(peek); }
    void addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override {
        shell.addEffect(peek, effect);
    }
    void addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override {
        shell.addRifleEffect(peek, effect);
    }
    void addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override {
        shell.addEventEffect(peek, effect);
    }
    void removeEffect(const Ptr<effect::EffectPeek>& peek) override { shell.removeEffect(peek); }
    void removeRifleEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void removeEventEffect(const Ptr<effect::EffectPeek>& peek) override { removeEffect(peek); }
    void addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) override {
        shell.addTapEffect(peek, effect);
    }
    void removeTapEffect(const Ptr<effect::EffectPeek>& peek) override { shell.removeTapEffect(peek); }
    void changePauseWindowVisible(bool visible) override { shell.pauseWindow->setVisible(visible); }
    // The scarecrows, their shadows under them, and the guide markers over the rail.
    void addTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek, const Ptr<enemy::TutorialEnemy>& enemy) override {
        shell.put(enemies, peek,
                  std::make_shared<enemy::TutorialEnemyClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek,
                                                                      enemy));
    }
    void removeTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek) override { shell.remove(enemies, peek); }
    void addTutorialEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& marker) override {
        shell.put(tutorialEffects, peek,
                  std::make_shared<effect::TutorialEffectClipweaveView>(shell.comboLayer, peek, marker));
    }
    void removeTutorialEffect(const Ptr<effect::EffectPeek>& peek) override { shell.remove(tutorialEffects, peek); }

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

    // The first step of the end, as in the normal battle's view.
    void endViews();

    std::string toString() const override { return "[object BattleTutorialSceneClipweaveView]"; }

    // The layer stack, the pause controls, the touches and the views the normal battle has as well.
    BattleViewShell shell{*this};

    BattleViewShell::Registry<enemy::TutorialEnemyClipweaveView> enemies;
    BattleViewShell::Registry<effect::TutorialEffectClipweaveView> tutorialEffects;
    std::shared_ptr<TutorialEndClipweaveView> tutorialEnd;

    // The ground: the field, and two textures that stay empty.
    std::shared_ptr<platform::gpu::RenderTexture> backgroundLayer;
    std::shared_ptr<platform::gpu::RenderTexture> shadowLayer;
    std::shared_ptr<platform::gpu::RenderTexture> partsLayer;
    std::shared_ptr<platform::gpu::Texture> fieldTexture;
    // The tutorial's own row of the stack between the HUD and the tap bursts; it stays empty.
    platform::gpu::SpritePtr advertisementLayer;

private:
    void makeGroundTexture(std::shared_ptr<platform::gpu::RenderTexture>& texture);
    void drawField();
};

}  // namespace sproutfall::scene::battle
