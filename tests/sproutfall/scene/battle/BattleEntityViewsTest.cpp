// The battle view's registries and the views it makes for the battle's objects: which layer each
// kind lands on and how it is ended, held effects and their holders' views, and how each view
// draws its object from the object's own state every frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimeClipweaveView.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/battle/effect/PlayerClipweaveView.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/effect/SighterEffectClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

namespace {

using battle_view_test::BattleViewFixture;
using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using enemy::EnemyClipweaveView;
using stage::EnemyPlan;
using ::testing::ElementsAre;

// Works on the battle view directly: a test builds a game object, passes it to one of the view's
// add methods and inspects the registry entry, the layer and the display object that come of it.
// Values set on an object after it was added are read back from its display once step() has run a
// frame. The remove methods are then checked from both sides, for the entry gone from the registry
// and the picture gone from its layer. The Framed types answer the views' question for a clip
// frame themselves, so no clip has to be playing.
constexpr double kDegree = std::numbers::pi / 180;

// Objects whose clip frame a test sets.
struct FramedEnemy : enemy::Enemy {
    using Enemy::Enemy;
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};
struct FramedBomb : enemy::SubEnemy {
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};
// The frame is fixed here, with no field for a test to change.
struct FramedTower : tower::Tower {
    using Tower::Tower;
    int32_t getCurrentFrame() const override { return 1; }
};
struct FramedExplosion : attack::Explosion {
    using Explosion::Explosion;
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

// The position is written to the enemy itself as well as to its plan, so the tests do not depend
// on when or whether the enemy takes it over from the plan.
std::shared_ptr<FramedEnemy> walker(EnemyClassKind::Index kind, double x, double y, int32_t reverse = 1,
                                    bool lastBomb = false) {
    auto e = std::make_shared<FramedEnemy>(std::make_shared<EnemyPlan>(kind, reverse, x, y, 0, 0, lastBomb));
    e->point = {x, y};
    return e;
}

class BattleEntityViewsTest : public BattleViewFixture {
protected:
    // The fixture's own set-up has to come first, since probeView() belongs to it and is called on
    // what it prepared.
    void SetUp() override {
        BattleViewFixture::SetUp();
        v = probeView();
    }
    std::shared_ptr<BattleSceneClipweaveView> v;
};

TEST_F(BattleEntityViewsTest, WalkersStandOnTheEntityLayerOverTheirShadowsAndBombsAndShotsOnTheBombLayer) {
    auto e = walker(EnemyClassKind::Pumpkin, 100, 300, -1);
    e->hitR = 40;
    // The first argument is the key that find() and the remove method use later. The second is the
    // same object here, but bullets and blasts pass their setup in its place.
    auto order = v->addEnemy(e, e);
    auto view = std::dynamic_pointer_cast<EnemyClipweaveView>(v->enemies.find(e));
    ASSERT_TRUE(view);
    EXPECT_EQ(order, view) << "the view is the enemy's order";
    EXPECT_EQ(view->shadowDisplay->parent(), v->shell.enemyShadowLayer.get());
    EXPECT_EQ(view->inner->parent(), v->shell.entityLayer.get());

    auto carried = std::make_shared<FramedBomb>();
    carried->point = {100, 500};
    // Nothing but the kind is changed for the shot; it is added through the same method as the
    // bomb and shares its registry.
    auto shot = std::make_shared<FramedBomb>();
    shot->kind = enemy::SubEnemyClassKind::Shot;
    v->addSubEnemy(carried, carried);
    v->addSubEnemy(shot, shot);
    step();
    auto bombView = v->subEnemies.find(carried);
    EXPECT_EQ(bombView->subEnemyDisplay->parent(), v->shell.bombLayer.get());
    EXPECT_EQ(bombView->shadowDisplay->parent(), v->shell.bombLayer.get()) << "the bomb layer for both";
    // Two objects with a body and a shadow each make 2 x 2 = 4 children. Removing the bomb below
    // takes both of its pictures away and leaves the shot's two.
    EXPECT_EQ(v->shell.bombLayer->numChildren(), 4);

    v->removeSubEnemy(carried);
    v->removeEnemy(e);
    // The view was fetched before the removal, so its display can still be asked for its parent
    // although the registry has let go of it.
    EXPECT_FALSE(bombView->subEnemyDisplay->parent());
    EXPECT_EQ(v->shell.bombLayer->numChildren(), 2);
    EXPECT_EQ(v->shell.entityLayer->numChildren(), 0);
    EXPECT_EQ(v->shell.enemyShadowLayer->numChildren(), 0);
    EXPECT_FALSE(v->enemies.find(e));
    // Runs a frame after the removals, so that anything they left behind is run through as well.
    step();
}

TEST_F(BattleEntityViewsTest, ABossViewForAnotherKindFailsNamingIt) {
    auto boss = std::make_shared<enemy::Boss>();
    // The kind has to be set before addBoss, which picks the view by it and fails within the call,
    // not on a later frame.
    boss->kind = EnemyClassKind::Tomato;
    try {
        v->addBoss(boss, boss);
        FAIL() << "made a boss view for a tomato";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "未設定 Tomato");
    }
}

TEST_F(BattleEntityViewsTest, TheConeIsPivotedOnThePlayerAndShowsANarrowerFrameTheTighterItIs) {
    auto aim = std::make_shared<attack::LineOfFire>(nullptr, true);
    v->addLineOfFire(aim, aim);
    auto& cone = *v->shell.lineOfFireView->lineOfFireDisplay;
    EXPECT_EQ(at(cone), "240,600");
    // The pivot is the middle of the picture's bottom edge, so the cone turns and stretches about
    // the player's point instead of drifting away from it.
    EXPECT_EQ(cone.pivotX(), cone.texture()->width() / 2);
    EXPECT_EQ(cone.pivotY(), cone.texture()->height());
    step();
    // The cone is registered and placed by now but stays hidden until its object's visibleState is
    // set.
    EXPECT_FALSE(cone.visible());
    aim->visibleState = true;
    aim->aimingAngle = 68.16 * kDegree;
    aim->angle = -std::numbers::pi / 4;
    step();
    EXPECT_TRUE(cone.visible());
    EXPECT_EQ(cone.currentFrame(), 3) << "the first frame seen at targeting level 1";
    // Half a degree is added to the aiming angle before it is scaled: 68.66 degrees are about
    // 1.1983 radians, and times 8 that gives about 9.587.
    EXPECT_DOUBLE_EQ(cone.scaleX(), (68.16 + 0.5) * kDegree * 8);
    EXPECT_DOUBLE_EQ(cone.scaleY(), 10);
    // With y pointing down, an angle of -45 degrees aims up and to the right. The picture rises
    // from its pivot, so it gets there by a turn of +45 degrees.
    EXPECT_DOUBLE_EQ(cone.rotation(), std::numbers::pi / 4);
    // A tighter cone has a higher frame number: 68.16 degrees gave frame 3 above, 52.16 degrees
    // give 9 and a fully closed cone gives 29.
    EXPECT_EQ(attack::LineOfFireClipweaveView::frameFor(52.16 * kDegree), 9);
    EXPECT_EQ(attack::LineOfFireClipweaveView::frameFor(0), 29);
}

TEST_F(BattleEntityViewsTest, BulletsAreChildViewsOnTheBulletLayerAndBlastsPlainViewsOnTheExplosionLayer) {
    auto setupOf = [](attack::BulletDisplayKind::Index kind) {
        auto s = std::make_shared<attack::BulletSetup>();
        s->displayKind = kind;
        return s;
    };
    auto laser =
        std::make_shared<attack::Bullet>(setupOf(attack::BulletDisplayKind::Laser), platform::geom::Point{240, 600}, 0);
    auto grenade = std::make_shared<attack::Bullet>(setupOf(attack::BulletDisplayKind::StunGrenade),
                                                    platform::geom::Point{240, 500}, 10);
    for (const auto& b : {laser, grenade}) v->addBullet(b, b->setup);
    // Both bullets are registered although one picture reaches the layer, so the registry's size,
    // not the layer's child count, tells how many bullets the view holds.
    EXPECT_EQ(v->shell.bullets.size(), 2u);
    EXPECT_EQ(v->shell.bulletLayer->numChildren(), 1) << "the laser has no picture";
    // Taken before the removal, because the registry no longer gives access to the view
    // afterwards.
    auto spin = v->shell.bullets.find(grenade)->display;
    EXPECT_EQ(spin->parent(), v->shell.bulletLayer.get());
    step();
    v->removeBullet(grenade);
    v->removeBullet(laser);
    EXPECT_FALSE(spin->parent());
    EXPECT_EQ(v->shell.bullets.size(), 0u);

    auto setup = std::make_shared<attack::ExplosionSetup>();
    setup->r = 75;
    auto blast = std::make_shared<FramedExplosion>(setup, platform::geom::Point{120, 340});
    v->addExplosion(blast, setup);
    // Blasts are found in the view's own registry, while the bullets above sit in the shell's.
    auto view = v->explosions.find(blast);
    ASSERT_TRUE(view);
    auto shown = view->display;
    EXPECT_EQ(shown->parent(), v->shell.explosionLayer.get());
    step();
    v->removeExplosion(blast);
    EXPECT_FALSE(shown->parent());
    EXPECT_FALSE(v->explosions.find(blast));
}

TEST_F(BattleEntityViewsTest, PostsThePlayerAndTheConeShareTheirLayerInTheOrderAdded) {
    auto aim = std::make_shared<attack::LineOfFire>(nullptr, true);
    v->addLineOfFire(aim, aim);
    auto player = std::make_shared<effect::Player>();
    player->point = {240, 600};  // where the battle starts him
    auto playerOrder = v->addPlayer(player, player);
    // The order handed back is the player's view itself, so a command sent through it goes
    // straight to that view.
    EXPECT_EQ(playerOrder, v->shell.playerView);
    auto post = std::make_shared<FramedTower>(tower::TowerKind::LightBowgun, 2,
                                              std::make_shared<sproutfall::scene::powerUp::data::VillageStatusImpl>());
    post->point = {330, 600};
    auto postOrder = v->addTower(post, post);
    step();
    // All three share one child list, whose index is the drawing order: the cone at 0 lies under
    // the player, and the post at 2 covers both. Adding them in another order would change what
    // covers what.
    ASSERT_EQ(v->shell.lineOfFireLayer->numChildren(), 3);
    EXPECT_EQ(v->shell.lineOfFireLayer->getChildAt(0), v->shell.lineOfFireView->lineOfFireDisplay);
    EXPECT_EQ(v->shell.lineOfFireLayer->getChildAt(1), v->shell.playerView->playerDisplay);
    EXPECT_EQ(v->shell.lineOfFireLayer->getChildAt(2), v->towers.find(post)->towerDisplay);
    EXPECT_EQ(at(*v->shell.playerView->playerDisplay), "240,600");
    EXPECT_DOUBLE_EQ(v->shell.playerView->playerDisplay->scaleX(), 0.9);
    EXPECT_EQ(at(*v->towers.find(post)->towerDisplay), "330,600");
    EXPECT_EQ(v->towers.find(post)->towerDisplay->scaleX(), 1);
    // Their commands are taken and change nothing.
    playerOrder->callPlayerAnime("Neutral0");
    postOrder->callTowerAnime("Shot0");
}

TEST_F(BattleEntityViewsTest, CaptionsGoOnTheLayerOfTheirKind) {
    using effect::ComboEffectKind;
    // Every caption gets the same point and the same text, so nothing but the kind can decide its
    // layer.
    auto caption = [this](ComboEffectKind::Index kind) {
        auto c = std::make_shared<effect::ComboEffect>(kind, platform::geom::Point{100, 100}, "1");
        v->addComboEffect(c, c);
        return v->comboEffects.find(c)->effectLayer;
    };
    EXPECT_EQ(caption(ComboEffectKind::Countercharge), v->shell.bonusLayer);
    EXPECT_EQ(caption(ComboEffectKind::Once), v->shell.bonusLayer);
    EXPECT_EQ(caption(ComboEffectKind::Bonus), v->shell.bonusLayer);
    EXPECT_EQ(caption(ComboEffectKind::Number), v->shell.comboLayer);
    EXPECT_EQ(caption(ComboEffectKind::NumberCombo), v->shell.comboLayer);
    EXPECT_EQ(caption(ComboEffectKind::NiceKill), v->shell.comboBonusLayer);
    EXPECT_EQ(caption(ComboEffectKind::UltraKill), v->shell.comboBonusLayer);
    // Each call made a new object and none was removed, so the seven captions stand as seven
    // entries in one registry, whatever their layer.
    EXPECT_EQ(v->comboEffects.size(), 7u);
}

TEST_F(BattleEntityViewsTest, EffectsLandOnTheirLayerAHeldOneGetsItsHoldersViewAndAnyRemoveEndsAny) {
    auto holder = walker(EnemyClassKind::Tomato, 200, 300);
    // The holder goes in before the effect that names it: the effect's view is checked for its
    // holder's view with no frame in between, so addEffect has to find it already registered.
    v->addEnemy(holder, holder);
    auto loose = std::make_shared<effect::EffectObject>();
    auto held = std::make_shared<effect::EffectObject>();
    held->holdHitAreaObject = holder;
    auto event = std::make_shared<effect::EffectObject>();
    v->addRifleEffect(loose, loose);
    v->addEffect(held, held);
    v->addEventEffect(event, event);
    EXPECT_EQ(v->shell.effects.find(loose)->effectLayer, v->shell.rifleLayer);
    EXPECT_EQ(v->shell.effects.find(held)->effectLayer, v->shell.explosionLayer);
    EXPECT_EQ(v->shell.effects.find(event)->effectLayer, v->shell.eventLayer);
    EXPECT_FALSE(v->shell.effects.find(loose)->enemy) << "not held: no holder view";
    EXPECT_EQ(v->shell.effects.find(held)->enemy, v->enemies.find(holder));
    // Loose came in as a rifle effect and leaves through removeEffect, and held goes the other way
    // round. That works because the three add methods fill one registry, so the key alone decides
    // what ends.
    v->removeEffect(loose);
    v->removeRifleEffect(held);
    v->removeEffect(event);
    EXPECT_EQ(v->shell.effects.size(), 0u);
    step();
}

TEST_F(BattleEntityViewsTest, TapsMarkersCutInsAndTheStartAnimationHaveTheirPlacesAndTheStartAnimationGoesForGood) {
    auto tap = std::make_shared<effect::TapEffect>(platform::geom::Point{10, 10});
    v->addTapEffect(tap, tap);
    EXPECT_EQ(v->shell.tapEffects.find(tap)->layer, v->shell.tapLayer);
    auto marker = std::make_shared<effect::SighterEffect>();
    v->addSighterEffect(marker, marker);
    EXPECT_EQ(v->sighterEffects.find(marker)->layer, v->shell.sighterLayer);
    auto cutin = std::make_shared<effect::CutinAnime>(EnemyClassKind::Pumpkin);
    v->addCutinAnime(cutin, cutin);
    EXPECT_EQ(v->cutinAnimeViews.find(cutin)->layer, root->flashLayer) << "over the whole battle picture";
    auto start = std::make_shared<effect::BattleStartAnime>();
    v->addStartAnime(start);
    // Copied before the removal, which clears the field; the gear's phase is read through this
    // copy.
    auto startView = v->startAnimeView;
    EXPECT_EQ(startView->layer, v->animeLayer);
    step();
    v->removeStartAnime(start);
    EXPECT_FALSE(v->startAnimeView);
    // An empty field alone would not show that the view has ended. Its gear has to be in the
    // Dispose phase as soon as the call returns, since no frame has run in between.
    EXPECT_EQ(startView->gear.phase(), lattix::core::GearPhase::Dispose);
    step();
    // The lambdas have three different types, so each is wrapped in std::function to fit into one
    // list.
    for (auto remove : {std::function<void()>([&] { v->removeTapEffect(tap); }),
                        std::function<void()>([&] { v->removeSighterEffect(marker); }),
                        std::function<void()>([&] { v->removeCutinAnime(cutin); })})
        remove();
    // The sizes are unsigned and small, so their sum is zero only if each of the three registries
    // is empty.
    EXPECT_EQ(v->shell.tapEffects.size() + v->sighterEffects.size() + v->cutinAnimeViews.size(), 0u);
}

}  // namespace

namespace {

TEST_F(BattleEntityViewsTest, ABurstIsFourQuarterTurnsMirroredAlikeAndAMarkerIsSizedToItsObject) {
    auto tap = std::make_shared<effect::TapEffect>(platform::geom::Point{120, 340});
    tap->size = 100;
    tap->displayReverse = -1;
    // No frame runs before the burst is checked, so its copies have to be turned, mirrored and
    // placed within this call. The marker further down is checked after a step.
    v->addTapEffect(tap, tap);
    // This copies the container, so the check after the removal does not read through a view that
    // has been let go.
    const auto copies = v->shell.tapEffects.find(tap)->effectDisplay;
    ASSERT_EQ(copies.size(), 4u);
    for (size_t i = 0; i < copies.size(); ++i) {
        // Copy i should stand at i quarter turns, and std::remainder folds the difference into the
        // range from -pi to pi. A copy stored at -90 degrees thus passes for i = 3: -90 - 270 =
        // -360, which leaves 0.
        EXPECT_NEAR(
            std::remainder(copies[i]->rotation() - static_cast<double>(i) * std::numbers::pi / 2, 2 * std::numbers::pi),
            0, 1e-9)
            << i;
        EXPECT_EQ(copies[i]->scaleX(), 1);
        EXPECT_EQ(copies[i]->scaleY(), -1) << "the one mirror of the burst";
        EXPECT_EQ(copies[i]->x(), 120);
        EXPECT_EQ(copies[i]->parent(), v->shell.tapLayer.get());
    }

    auto marker = std::make_shared<effect::SighterEffect>();
    marker->point = {200, 410};
    // A size of 50 gives a scale of 0.5 both ways, just as the burst's size of 100 went with a
    // scale of 1, so the size reads as a percentage.
    marker->size = 50;
    v->addSighterEffect(marker, marker);
    step();
    const auto shown = v->sighterEffects.find(marker)->effectDisplay;
    EXPECT_EQ(shown->scaleX(), 0.5);
    EXPECT_EQ(shown->scaleY(), 0.5);
    EXPECT_EQ(shown->x(), 200);
    EXPECT_EQ(shown->y(), 410);
    v->removeTapEffect(tap);
    v->removeSighterEffect(marker);
    EXPECT_FALSE(copies[0]->parent()) << "handed back to the pool, detached";
}

}  // namespace
