// The layers, the ground and the frame of the normal battle's view; its other jobs stand in the
// files named after them beside this one.
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"

#include <stdexcept>
#include <string>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimeClipweaveView.h"
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"
#include "sproutfall/scene/battle/effect/SighterEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"

namespace sproutfall::scene::battle {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using enemy::EnemyClassKind;
using lattix::core::GearDispatcherKind;

// Builds the battle's still picture and then draws the moving views over it. On the run event the
// layer stack comes first, because the field is drawn into a ground texture which that step
// creates; pooled scenery, controls and one stain image per enemy kind follow. From then on stains
// and landed parts are drawn into the ground textures, so they cost no view of their own per
// frame. Positions arrive in the shaken layer's space and are shifted into the textures' space by
// the visible area's corner and the margin. Disposal tasks run last registered first, so the views
// end before the pooled clips go back.
LATTIX_GEAR_META_TABLE(BattleSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("mersenne", &BattleSceneClipweaveView::mersenne),
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &BattleSceneClipweaveView::diffusible),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &BattleSceneClipweaveView::run),
                       M::handler("inputUpdate",
                                  ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::InputUpdate),
                                  &BattleSceneClipweaveView::inputUpdate),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &BattleSceneClipweaveView::draw))

BattleSceneClipweaveView::BattleSceneClipweaveView() = default;

// ---- Start ----------------------------------------------------------------------------------------

void BattleSceneClipweaveView::run() {
    shell.holders = &enemies;
    // makeGround has to run inside this call, since the field is drawn into
    // renderTextureFixedBlood just below.
    shell.makeStack(
        {.underEnemyShadows = [this] { makeGround(); }, .overHud = [this] { animeLayer = shell.makeLayer(layer); }});

    // The field is stamped once into the bottom texture, its origin at the shaken layer's origin.
    const auto& area = shell.contentsArea;
    auto builder = shell.gpuOperator;
    // The field clip is only a source for one draw and is never put on a layer, yet it stays
    // borrowed from the pool until disposal.
    auto field = builder->getObject(FIELD_KEY);
    gear.disposeTask([builder, field] { builder->releaseObject(FIELD_KEY, field); }, LATTIX_POS);
    field->setVisible(true);
    // The texture begins a margin outside the visible area, so with area.x at -30 the field's
    // origin lands at 30 + 20 = 50 in the texture.
    renderTextureFixedBlood->draw(
        *field, platform::geom::Matrix::translation(-area.x + RENDER_PADDING, -area.y + RENDER_PADDING));

    putScenery(WALL_KEY, shell.wallLayer, 0, 545);
    putScenery(TREE1_KEY, shell.treeLayer, 0, 645);
    putScenery(TREE2_KEY, shell.treeLayer, 361, 626);

    shell.makeControls(
        {.railLayer = shell.uiLayer, .shareButton = true, .touchesFromFrame = TOUCH_START_FRAME, .keepsTouches = true});
    makeBloodImages();
    // Registered last, so it runs first at disposal.
    gear.disposeTask([this] { endViews(); }, LATTIX_POS);
}

// Each call fills the texture passed to it and returns the image that shows it. shadowLayer is
// made last so that the shadows of flying parts lie over the ground.
void BattleSceneClipweaveView::makeGround() {
    imageFixedBlood = shell.makeGroundTexture(renderTextureFixedBlood, RENDER_PADDING, BACK_HEIGHT);
    imageFixedShadow = shell.makeGroundTexture(renderTextureFixedShadow, RENDER_PADDING, BACK_HEIGHT);
    imageFixedParts = shell.makeGroundTexture(renderTextureFixedParts, RENDER_PADDING, BACK_HEIGHT);
    shadowLayer = shell.makeLayer(shell.wiggleLayer);
}

// The disposal task copies the key as a bare pointer, so the key must outlive this view, as the
// Resolver constants passed by run do. The position is in the layer's own space.
void BattleSceneClipweaveView::putScenery(const char* key, const platform::gpu::SpritePtr& on, double x, double y) {
    auto builder = shell.gpuOperator;
    auto clip = builder->getObject(key);
    gear.disposeTask([builder, key, clip] { builder->releaseObject(key, clip); }, LATTIX_POS);
    clip->setVisible(true);
    clip->setPosition(x, y);
    on->addChild(clip);
}

// Returns the member itself by reference, so makeBloodImages fills and addEnemyBlood reads through
// one and the same mapping. A new enemy kind needs a case here as well as a name in
// makeBloodImages.
platform::gpu::ImagePtr& BattleSceneClipweaveView::bloodImage(EnemyClassKind::Index kind) {
    switch (kind) {
        case EnemyClassKind::Tomato: return bloodTomato;
        case EnemyClassKind::Pumpkin: return bloodPumpkin;
        case EnemyClassKind::Pepper: return bloodPepper;
        case EnemyClassKind::Onion: return bloodOnion;
        case EnemyClassKind::Bean: return bloodBean;
        case EnemyClassKind::MiniBean: return bloodMiniBean;
        case EnemyClassKind::Nasu: return bloodNasu;
        case EnemyClassKind::Bamboo: return bloodBamboo;
        case EnemyClassKind::Romanesca: return bloodRomanesca;
        case EnemyClassKind::Paprika: return bloodPaprika;
    }
    // Reached only by a value outside the listed kinds, for which there is no member to refer to.
    throw std::runtime_error("no blood stain for the enemy kind " + std::to_string(int(kind)));
}

void BattleSceneClipweaveView::makeBloodImages() {
    // In the order of the kinds.
    static const char* const names[] = {Resolver::EnemyTomatoBlood,   Resolver::EnemyPumpkinBlood,
                                        Resolver::EnemyPepperBlood,   Resolver::EnemyOnionBlood,
                                        Resolver::EnemyBeanBlood,     Resolver::EnemyMiniBeanBlood,
                                        Resolver::EnemyNasuBlood,     Resolver::EnemyBambooBlood,
                                        Resolver::BossRomanescaBlood, Resolver::EnemyPaprikaBlood};
    // The kind's number is the index into names, so the row needs exactly COUNT entries in the
    // enum's order; a swapped pair would give two kinds each other's stain.
    for (int kind = 0; kind < EnemyClassKind::COUNT; ++kind) {
        auto texture = shell.gpuOperator->manager.getTexture(names[kind]);
        // A missing texture stops the scene at its start rather than at the first stain of that
        // kind.
        if (!texture) throw std::runtime_error(std::string("no atlas holds the stain ") + names[kind]);
        bloodImage(EnemyClassKind::Index(kind)) = platform::gpu::Image::create(texture);
    }
}

// ---- Per frame and the end ------------------------------------------------------------------------

void BattleSceneClipweaveView::draw() {
    // Enemies before the effects: an arrow stuck in an enemy is placed against this draw's enemy.
    shell.drawViews(startAnimeView, shell.lineOfFireView, shell.shotButtonView, timeCountView, shell.playerView,
                    bossGaugeView, cutinAnimeViews, towers, shell.bullets, enemies, explosions, shell.effects,
                    comboEffects, sighterEffects, shell.tapEffects, enemyParts, subEnemies);
}

// The offset replaces the layer's position instead of adding to it, so shakes do not pile up and
// an offset of 0, 0 brings the field back to rest.
void BattleSceneClipweaveView::screenShakesView(const platform::geom::Point& offset) {
    shell.wiggleLayer->setPosition(offset.x, offset.y);
}

// Names the views this class holds itself. Some pointers can still be null here, such as
// bossGaugeView in a battle that registered no boss gauge, or a result that was not shown.
void BattleSceneClipweaveView::endViews() {
    shell.endViews(cutinAnimeViews, towers, enemies, explosions, comboEffects, sighterEffects, enemyParts, subEnemies,
                   startAnimeView, timeCountView, bossGaugeView, grenadeIconView, gameResultWin, gameResultLose,
                   endlessGameEnd);
}

// ---- The ground -----------------------------------------------------------------------------------

void BattleSceneClipweaveView::addEnemyBlood(const Ptr<effect::EnemyBloodPeek>&, const Ptr<effect::EnemyBlood>& blood) {
    const auto& area = shell.contentsArea;
    // One image serves every stain of its kind, so scale and position are both set anew before
    // each draw; anything left unset would carry over from the previous stain.
    auto& stamp = *bloodImage(blood->enemyClassKind);
    // A bloodSize of 50 gives scale 1 and 100 gives scale 2. Only the horizontal scale takes
    // displayReverse, so -1 there mirrors the stain left to right.
    const double s = blood->bloodSize * 2 / 100;
    stamp.setScaleX(s * blood->displayReverse);
    stamp.setScaleY(s);
    // No margin here: the stain's corner lies a margin left of and above the stain's point.
    stamp.setPosition(blood->point.x - area.x, blood->point.y - area.y);
    // With area.x at -30, a point at x 100 puts the stain at 130, while the point itself lies at
    // 150 in the texture, 20 further right.
    renderTextureFixedBlood->draw(stamp);
}

// Moves the view's own displays and does not move them back, so call it once, when the part has
// landed; a second call without a redraw between would shift them again.
void BattleSceneClipweaveView::stampEnemyPart(effect::EnemyPartClipweaveView& partView) {
    // A view without a picture leaves no mark at all. One with a picture must have its shadow too,
    // as that is used without a test.
    if (!partView.partsDisplay) return;
    const auto& area = shell.contentsArea;
    // From the shaken layer's space into the textures', whose corner lies at the area's corner
    // less the margin.
    const double dx = -(area.x - RENDER_PADDING), dy = -(area.y - RENDER_PADDING);
    // With area.x at -30, dx is 50, so a shadow at x 100 is drawn at 150, the same shift the field
    // got in run.
    auto& shadow = *partView.shadowDisplay;
    shadow.setPosition(shadow.x() + dx, shadow.y() + dy);
    // Shadow and picture go into separate textures, so the shadow of a later part is not drawn
    // over the pictures of earlier ones.
    renderTextureFixedShadow->draw(shadow);
    auto& picture = *partView.partsDisplay;
    picture.setPosition(picture.x() + dx, picture.y() + dy);
    renderTextureFixedParts->draw(picture);
}

}  // namespace sproutfall::scene::battle
