/*
 * Draws the tutorial battle and, after it, the tutorial-end overlay. run() has the shell build the
 * layer stack, paints the field once into the bottom ground texture and then adds the controls.
 * From there the add and remove orders fill the registries, which draw() passes to the shell each
 * frame together with the shell's own views. Most of the work is delegated to the shell; this
 * class owns the scarecrows, the guide markers, the overlay and the ground textures. The overlay
 * is stepped by orders from the end scene instead of draw(), and its button answers with an input
 * to the logic.
 */
#include "sproutfall/scene/battle/BattleTutorialSceneClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/scene/battle/TutorialEndClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/TutorialEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyClipweaveView.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"
#include "sproutfall/scene/gameResult/TutorialEndSceneInput.h"
#include "sproutfall/ui/EmbeddedPictures.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::battle {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using platform::gpu::Image;
using util::PlatformContext;

// Binds three methods to the framework's dispatchers: diffusible and run to the gear's own phases,
// draw to the view scene's Draw.
LATTIX_GEAR_META_TABLE(BattleTutorialSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &BattleTutorialSceneClipweaveView::diffusible),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &BattleTutorialSceneClipweaveView::run),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &BattleTutorialSceneClipweaveView::draw))

BattleTutorialSceneClipweaveView::BattleTutorialSceneClipweaveView() = default;

// ---- Start ----------------------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::makeGroundTexture(std::shared_ptr<platform::gpu::RenderTexture>& texture) {
    // Over the whole visible area: the tutorial's field is not cut off at the defence line.
    shell.makeGroundTexture(texture, RENDER_PADDING, int(shell.contentsArea.height));
}

void BattleTutorialSceneClipweaveView::run() {
    // The shell calls these hooks while it builds the stack, so the moment each one runs fixes the
    // depth of what it makes. The designated names have to keep the order in which the options
    // struct declares them, or the code does not compile.
    shell.makeStack({.underEnemyShadows =
                         [this] {
                             // The field's texture is made before the shadow texture, which puts
                             // it at the bottom of the ground.
                             makeGroundTexture(backgroundLayer);
                             makeGroundTexture(shadowLayer);
                         },
                     .underBodies = [this] { makeGroundTexture(partsLayer); },
                     .overHud = [this] { advertisementLayer = shell.makeLayer(layer); },
                     .bulletsUnderBlasts = true});
    // Disposal runs tasks in reverse order of registration, so the field texture is let go only
    // after endViews has finished with the views.
    gear.disposeTask([this] { fieldTexture = nullptr; }, LATTIX_POS);
    // Needs backgroundLayer, which exists only once makeStack has run its hooks.
    drawField();
    // The markers are drawn over the rail; touches count from the first draw, since the scene
    // itself ignores the first presses, and go on to the buttons under them.
    shell.makeControls({.railLayer = shell.comboLayer});
    // Registered last, so it runs first at disposal.
    gear.disposeTask([this] { endViews(); }, LATTIX_POS);
}

void BattleTutorialSceneClipweaveView::drawField() {
    auto picture = sproutfall::ui::EmbeddedPictures().picture(FIELD_PICTURE);
    // Without the picture there is no field to play on, so the start stops here with the picture's
    // name in the message, before a texture is made from null.
    if (!picture)
        throw std::runtime_error(std::string("the embedded picture is missing: ") +
                                 sproutfall::ui::EmbeddedPictures::ITEM_PREFIX + FIELD_PICTURE);
    fieldTexture = platform::gpu::Texture::fromBitmap(PlatformContext::runtime().rendra().device(), picture);
    // Drawn once into the bottom texture, whose corner lies a margin above and left of the area's.
    auto field = Image::create(fieldTexture);
    // The pivot moves the point that setPosition places from the picture's top edge to 82 pixels
    // below it. The position adds the same 82 again, so the top edge still lands where FIELD_TOP
    // says.
    field->setPivotY(FIELD_PIVOT_Y);
    const auto& area = shell.contentsArea;
    // Converts game-layer coordinates to texture coordinates: texture pixel 0 stands for area.x -
    // 10 on the layer. With an area starting at (0, 0), x is -70 + 10 = -60 and y is -92 + 82 + 10
    // = 0, which puts the picture's top edge at -82. With area.x at -20, x becomes -40, and the
    // field keeps its place on the layer.
    field->setPosition(FIELD_LEFT - area.x + RENDER_PADDING, FIELD_TOP + FIELD_PIVOT_Y - area.y + RENDER_PADDING);
    backgroundLayer->draw(*field);
}

// ---- Per frame and the end ------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::draw() {
    // A registry has to be passed here to be drawn. The tutorial-end overlay is left out because
    // updateTutorialEnd steps it.
    shell.drawViews(shell.lineOfFireView, shell.shotButtonView, shell.playerView, shell.bullets, enemies, shell.effects,
                    tutorialEffects, shell.tapEffects);
}

// Hands over the two registries and the overlay that this class owns, since the shell can reach
// its own views but not these.
void BattleTutorialSceneClipweaveView::endViews() { shell.endViews(enemies, tutorialEffects, tutorialEnd); }

// ---- Refusals -------------------------------------------------------------------------------------

std::shared_ptr<platform::image::BitmapData> BattleTutorialSceneClipweaveView::captureScreenshot() {
    // A caller gets an exception, never a null picture.
    throw std::runtime_error("未対応");
}

BattleSceneViewOrder::Ptr<system::TimeCountViewOrder> BattleTutorialSceneClipweaveView::addTimeCount(
    const Ptr<system::TimeCountPeek>&, system::TimeCountViewPattern::Index) {
    // Thrown before anything is made, so a refused time count leaves no view behind.
    throw std::runtime_error("使えない機能");
}

// ---- Tutorial end ---------------------------------------------------------------------------------

void BattleTutorialSceneClipweaveView::displayTutorialEnd() {
    // This view holds the overlay and the overlay holds the callback, so a strong pointer in the
    // callback would close a cycle and keep both alive. With the weak one, a click that arrives
    // after the view is gone does nothing.
    std::weak_ptr<BattleTutorialSceneClipweaveView> self = sharedAs<BattleTutorialSceneClipweaveView>();
    shell.showOverlay(tutorialEnd, std::make_shared<TutorialEndClipweaveView>(shell.uiLayer, [self] {
                          if (auto s = self.lock()) s->tutorialEndOkButtonClick();
                      }));
}

// Display, update and removal all work on the one tutorialEnd slot, so the end scene needs no
// handle of its own.
void BattleTutorialSceneClipweaveView::updateTutorialEnd() { shell.stepOverlay(tutorialEnd); }

void BattleTutorialSceneClipweaveView::removeTutorialEnd() { shell.removeOverlay(tutorialEnd); }

void BattleTutorialSceneClipweaveView::tutorialEndOkButtonClick() {
    // The click changes no scene here; it only raises the input, and the logic decides what
    // follows.
    shell.raise(gameResult::TutorialEndSceneInput::of(gameResult::TutorialEndSceneInput::ChangeStageSelectSceneButton));
}

// ---- Views only the normal battle makes ----------------------------------------------------------

// Never drawn: the tutorial makes none of these.

BattleSceneViewOrder::Ptr<tower::TowerViewOrder> BattleTutorialSceneClipweaveView::addTower(
    const Ptr<tower::TowerPeek>& peek, const Ptr<tower::Tower>& tower) {
    // The caller gets a real view order instead of null and can send it orders as in the normal
    // battle.
    return shell.keep(std::make_shared<tower::TowerClipweaveView>(shell.lineOfFireLayer, peek, tower));
}

BattleSceneViewOrder::Ptr<enemy::SubEnemyViewOrder> BattleTutorialSceneClipweaveView::addSubEnemy(
    const Ptr<enemy::SubEnemyPeek>& peek, const Ptr<enemy::SubEnemy>& subEnemy) {
    // Both layer arguments are bombLayer, whereas enemies, blocks and bosses get one layer for the
    // shadow and another for the body.
    return shell.keep(std::make_shared<enemy::SubEnemyClipweaveView>(shell.bombLayer, shell.bombLayer, peek, subEnemy));
}

BattleSceneViewOrder::Ptr<attack::FlickAttackViewOrder> BattleTutorialSceneClipweaveView::addFlickAttack(
    const Ptr<attack::FlickAttackPeek>& peek, const Ptr<attack::FlickAttack>& flick) {
    // The flick attack is represented by the grenade icon, so it sits on the UI layer and not
    // among the entities on the field.
    return shell.keep(std::make_shared<ui::GrenadeIconClipweaveView>(shell.uiLayer, peek, flick));
}

BattleSceneViewOrder::Ptr<enemy::EnemyViewOrder> BattleTutorialSceneClipweaveView::addEnemy(
    const Ptr<enemy::EnemyPeek>& peek, const Ptr<enemy::Enemy>& enemy) {
    // Uses the same pair of layers as the scarecrows. removeEnemy is empty in this class, so a
    // remove order does not take this view back; the same holds for blocks and bosses.
    return shell.keep(
        std::make_shared<enemy::EnemyClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, enemy));
}

BattleSceneViewOrder::Ptr<enemy::EnemyBlockViewOrder> BattleTutorialSceneClipweaveView::addEnemyBlock(
    const Ptr<enemy::EnemyBlockPeek>& peek, const Ptr<enemy::EnemyBlock>& block) {
    return shell.keep(
        std::make_shared<enemy::EnemyBlockClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, block));
}

BattleSceneViewOrder::Ptr<enemy::BossViewOrder> BattleTutorialSceneClipweaveView::addBoss(
    const Ptr<enemy::BossPeek>& peek, const Ptr<enemy::Boss>& boss) {
    return shell.keep(
        std::make_shared<enemy::BossClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, boss));
}

}  // namespace sproutfall::scene::battle
