// The objects' views of the normal battle's view: the add and remove operations of the battle
// contract that are no part of the HUD.
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"

#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimeClipweaveView.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimePeek.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/effect/SighterEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"

namespace sproutfall::scene::battle {

// Makes the drawn view of each battle object and keeps it until the scene takes the object away
// again. Most add methods build a view and hand it to shell.put with a table and the object's
// peek; the matching remove method passes the same table and peek to shell.remove, so the peek
// given at the add is the key needed later. Enemies, blocks and bosses share one table. Player,
// line of fire, bullets, plain effects and taps go straight through to shell. The start animation
// has no table and sits in a single member.
BattleSceneViewOrder::Ptr<tower::TowerViewOrder> BattleSceneClipweaveView::addTower(const Ptr<tower::TowerPeek>& peek,
                                                                                    const Ptr<tower::Tower>& tower) {
    return shell.put(towers, peek, std::make_shared<tower::TowerClipweaveView>(shell.lineOfFireLayer, peek, tower));
}

BattleSceneViewOrder::Ptr<effect::PlayerViewOrder> BattleSceneClipweaveView::addPlayer(
    const Ptr<effect::PlayerPeek>& peek, const Ptr<effect::Player>& player) {
    return shell.addPlayer(peek, player);
}

void BattleSceneClipweaveView::addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek,
                                             const Ptr<attack::LineOfFire>& lineOfFire) {
    shell.addLineOfFire(peek, lineOfFire);
}

void BattleSceneClipweaveView::addStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) {
    // One member holds this view instead of a table, so only one start animation can be tracked at
    // a time: removeStartAnime reaches the view stored last.
    startAnimeView = shell.keep(std::make_shared<effect::BattleStartAnimeClipweaveView>(animeLayer, peek));
}

// The peek is ignored, because startAnimeView already names the one view there can be.
void BattleSceneClipweaveView::removeStartAnime(const Ptr<effect::BattleStartAnimePeek>&) {
    // The view goes out of shell while the member still points at it; clearing the member first
    // would leave nothing to pass here.
    shell.removeView(startAnimeView);
    startAnimeView = nullptr;
}

BattleSceneViewOrder::Ptr<enemy::EnemyViewOrder> BattleSceneClipweaveView::addEnemy(const Ptr<enemy::EnemyPeek>& peek,
                                                                                    const Ptr<enemy::Enemy>& enemy) {
    // The peek serves twice, as the key in the table and as what the view is built on. The view
    // gets two layers, one for shadows and one for entities, so that it can draw on both. What put
    // returns goes back to the scene, which sets it as the enemy's view order.
    return shell.put(
        enemies, peek,
        std::make_shared<enemy::EnemyClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, enemy));
}

// Searches the table that blocks and bosses use too; the three remove methods differ only in the
// type of peek they accept.
void BattleSceneClipweaveView::removeEnemy(const Ptr<enemy::EnemyPeek>& peek) { shell.remove(enemies, peek); }

BattleSceneViewOrder::Ptr<enemy::EnemyBlockViewOrder> BattleSceneClipweaveView::addEnemyBlock(
    const Ptr<enemy::EnemyBlockPeek>& peek, const Ptr<enemy::EnemyBlock>& block) {
    // Goes into the enemies table with the same two layers as an ordinary enemy, so a change to
    // that table's handling touches blocks as well.
    return shell.put(
        enemies, peek,
        std::make_shared<enemy::EnemyBlockClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, block));
}

void BattleSceneClipweaveView::removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek) { shell.remove(enemies, peek); }

BattleSceneViewOrder::Ptr<enemy::BossViewOrder> BattleSceneClipweaveView::addBoss(const Ptr<enemy::BossPeek>& peek,
                                                                                  const Ptr<enemy::Boss>& boss) {
    // Bosses are kept in the enemies table too and are removed from it by removeBoss.
    return shell.put(enemies, peek,
                     std::make_shared<enemy::BossClipweaveView>(shell.enemyShadowLayer, shell.entityLayer, peek, boss));
}

void BattleSceneClipweaveView::removeBoss(const Ptr<enemy::BossPeek>& peek) { shell.remove(enemies, peek); }

BattleSceneViewOrder::Ptr<enemy::SubEnemyViewOrder> BattleSceneClipweaveView::addSubEnemy(
    const Ptr<enemy::SubEnemyPeek>& peek, const Ptr<enemy::SubEnemy>& subEnemy) {
    // The view asks for two layers, as the enemy views do, but here both are bombLayer: bombs and
    // shots do not use the enemies' shadow and entity layers.
    const auto& on = shell.bombLayer;
    return shell.put(subEnemies, peek, std::make_shared<enemy::SubEnemyClipweaveView>(on, on, peek, subEnemy));
}

void BattleSceneClipweaveView::removeSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek) { shell.remove(subEnemies, peek); }

void BattleSceneClipweaveView::addEnemyPart(const Ptr<effect::EnemyPartPeek>& peek,
                                            const Ptr<effect::EnemyPart>& part) {
    // The result of put is dropped, since the scene gives a part no view order. The part view
    // takes three layers, and shadowLayer is this view's own while the other two belong to shell.
    shell.put(
        enemyParts, peek,
        std::make_shared<effect::EnemyPartClipweaveView>(shell.enemyShadowLayer, shadowLayer, shell.flyingPartsLayer,
                                                         peek, part, shell.gpuOperator, mersenne));
}

void BattleSceneClipweaveView::removeEnemyPart(const Ptr<effect::EnemyPartPeek>& peek) {
    // Uses take rather than shell.remove because the view is still needed after it has left the
    // table.
    auto view = enemyParts.take(peek);
    // A peek with no view in the table ends here, so there is nothing to stamp or dispose.
    if (!view) return;
    // Stamping reads the view, so it has to come before dispose; the other remove methods have no
    // such step.
    stampEnemyPart(*view);
    view->dispose();
}

void BattleSceneClipweaveView::addCutinAnime(const Ptr<effect::CutinAnimePeek>& peek,
                                             const Ptr<effect::CutinAnime>& cutin) {
    // Over the whole battle picture, on the classic layer.
    shell.put(cutinAnimeViews, peek, std::make_shared<effect::CutinAnimeView>(flashLayer, peek, cutin));
}

// Works only with the peek that addCutinAnime was given, as that is the key in cutinAnimeViews.
void BattleSceneClipweaveView::removeCutinAnime(const Ptr<effect::CutinAnimePeek>& peek) {
    shell.remove(cutinAnimeViews, peek);
}

void BattleSceneClipweaveView::addBullet(const Ptr<attack::BulletViewPeek>& peek,
                                         const Ptr<attack::BulletSetup>& setup) {
    shell.addBullet(peek, setup);
}

void BattleSceneClipweaveView::removeBullet(const Ptr<attack::BulletViewPeek>& peek) { shell.removeBullet(peek); }

void BattleSceneClipweaveView::addExplosion(const Ptr<attack::ExplosionViewPeek>& peek,
                                            const Ptr<attack::ExplosionSetup>& setup) {
    // The setup is handed to the view at creation, together with the operator for its GPU work;
    // afterwards the explosion is reached only through its peek.
    shell.put(explosions, peek,
              std::make_shared<attack::ExplosionClipweaveView>(shell.explosionLayer, peek, setup, shell.gpuOperator));
}

void BattleSceneClipweaveView::removeExplosion(const Ptr<attack::ExplosionViewPeek>& peek) {
    shell.remove(explosions, peek);
}

void BattleSceneClipweaveView::addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) {
    shell.addEffect(peek, effect);
}

// Takes the same types as addEffect and addEventEffect. Only the shell call differs, so the choice
// is made by the caller's method and not by looking at the effect.
void BattleSceneClipweaveView::addRifleEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::EffectObject>& effect) {
    shell.addRifleEffect(peek, effect);
}

void BattleSceneClipweaveView::addEventEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::EffectObject>& effect) {
    shell.addEventEffect(peek, effect);
}

void BattleSceneClipweaveView::removeEffect(const Ptr<effect::EffectPeek>& peek) { shell.removeEffect(peek); }

void BattleSceneClipweaveView::addComboEffect(const Ptr<effect::EffectPeek>& peek,
                                              const Ptr<effect::ComboEffect>& caption) {
    using Kind = effect::ComboEffectKind;
    // The caption's kind picks the layer. NiceKill, GreatKill and UltraKill go on comboBonusLayer,
    // Number and NumberCombo on comboLayer, and every other kind on bonusLayer. NumberCombo, for
    // example, fails the first test, passes the second and lands on comboLayer. A newly added kind
    // falls to bonusLayer unless it is named here.
    const platform::gpu::SpritePtr& on =
        caption->kind == Kind::NiceKill || caption->kind == Kind::GreatKill || caption->kind == Kind::UltraKill
            ? shell.comboBonusLayer
        : caption->kind == Kind::Number || caption->kind == Kind::NumberCombo ? shell.comboLayer
                                                                              : shell.bonusLayer;
    shell.put(comboEffects, peek,
              std::make_shared<effect::ComboEffectClipweaveView>(on, peek, caption, shell.gpuOperator));
}

// Combo captions have a table of their own, so removeEffect is not the way to take one out,
// although both accept an EffectPeek.
void BattleSceneClipweaveView::removeComboEffect(const Ptr<effect::EffectPeek>& peek) {
    shell.remove(comboEffects, peek);
}

void BattleSceneClipweaveView::addSighterEffect(const Ptr<effect::SighterEffectPeek>& peek,
                                                const Ptr<effect::SighterEffect>& marker) {
    // Markers are drawn on sighterLayer, apart from the bomb or shot they belong to, and have
    // their own table; removing a sub-enemy's view therefore does not remove its marker.
    shell.put(sighterEffects, peek,
              std::make_shared<effect::SighterEffectClipweaveView>(shell.sighterLayer, peek, marker));
}

void BattleSceneClipweaveView::removeSighterEffect(const Ptr<effect::SighterEffectPeek>& peek) {
    shell.remove(sighterEffects, peek);
}

void BattleSceneClipweaveView::addTapEffect(const Ptr<effect::EffectPeek>& peek,
                                            const Ptr<effect::EffectObject>& effect) {
    shell.addTapEffect(peek, effect);
}

// Must pair with addTapEffect: taps have their own calls in shell although they share the
// EffectPeek type with the other effects.
void BattleSceneClipweaveView::removeTapEffect(const Ptr<effect::EffectPeek>& peek) { shell.removeTapEffect(peek); }

}  // namespace sproutfall::scene::battle
