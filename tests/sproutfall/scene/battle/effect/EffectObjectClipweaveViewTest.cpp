// The pictures of direction effects on the battle view: which picture each kind shows, how it is
// scaled, turned and placed, which pictures come from the pool and go back to it and which are
// built for the effect and destroyed with it, and the arrow that sits in its target's view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

namespace {

using battle_view_test::BattleViewFixture;
using namespace sproutfall::scene::battle;
using effect::DirectionEffect;
using effect::DirectionEffectKind;
using platform::geom::Point;
using sproutfall::Resolver;

// A target whose clip frame stays at 1.
struct StillEnemy : enemy::Enemy {
    using Enemy::Enemy;
    int32_t getCurrentFrame() const override { return 1; }
};

class EffectObjectClipweaveViewTest : public BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        v = probeView();
    }
    // An effect as the logic leaves it once started, without its logic.
    static std::shared_ptr<DirectionEffect> effect(DirectionEffectKind::Index kind, double size, int32_t reverse,
                                                   double angle = 0.5) {
        auto e = std::make_shared<DirectionEffect>(kind, Point{120, 330}, angle, false, Point{0, 0});
        e->size = size;
        e->displayReverse = reverse;
        return e;
    }
    // Adds it by its layer, as its start does.
    std::shared_ptr<effect::EffectObjectClipweaveView> add(const std::shared_ptr<DirectionEffect>& e) {
        switch (e->isEffectLayer()) {
            case effect::EffectLayerKind::Event: v->addEventEffect(e, e); break;
            case effect::EffectLayerKind::Rifle: v->addRifleEffect(e, e); break;
            default: v->addEffect(e, e); break;
        }
        return v->shell.effects.find(e);
    }
    size_t pooled(const std::string& key) const {
        const auto& pools = *v->shell.gpuOperator->pool;
        auto it = pools.find(key);
        return it == pools.end() ? 0 : it->second.size();
    }
    std::shared_ptr<BattleSceneClipweaveView> v;
};

TEST_F(EffectObjectClipweaveViewTest, EachKindShowsItsPictureScaledAndMirroredAsItsKindSays) {
    struct Case {
        DirectionEffectKind::Index kind;
        const char* key;
        double scaleX, scaleY;  // for size 50 and mirror -1
        bool fromPool;
    };
    const Case cases[] = {
        {DirectionEffectKind::SlowExplosion, Resolver::EffectSlowExplosion, 0.5, -0.5, false},
        {DirectionEffectKind::SlowAllExplosion, Resolver::EffectSlowExplosion, 0.5, -0.5, false},
        {DirectionEffectKind::AllExplosionBomb, Resolver::EffectAllBomb, 0.5, -0.5, false},
        {DirectionEffectKind::FlashLight, Resolver::EffectFlashLight, 0.5, -0.5, false},
        {DirectionEffectKind::BgPart, Resolver::EffectEtc, 0.5, -0.5, false},
        // The ruin mark mirrors left to right.
        {DirectionEffectKind::Dilapidated, Resolver::EffectEtc, -0.5, 0.5, false},
        {DirectionEffectKind::Rifle, Resolver::RifleEffect, 0.5, -0.5, false},
        // The line scales along its length only, by its authored 400 units.
        {DirectionEffectKind::RifleLine, Resolver::RifleEffect, 50.0 / 400, 1, false},
        {DirectionEffectKind::RifleHit, Resolver::DirectionEffect, 0.5, -0.5, true},
        {DirectionEffectKind::RifleHitBomb, Resolver::DirectionEffect, 0.5, -0.5, true},
        {DirectionEffectKind::RifleGraze, Resolver::DirectionEffect, 0.5, -0.5, true},
        // An arrow with no target's view stands at scale 1.
        {DirectionEffectKind::Bow, Resolver::Bow, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DirectionEffectKind::of(c.kind).name());
        auto e = effect(c.kind, 50, -1);
        auto view = add(e);
        ASSERT_TRUE(view);
        EXPECT_EQ(effect::EffectObjectClipweaveView::displayKeyOf(*e), c.key);
        EXPECT_EQ(effect::EffectObjectClipweaveView::isPooled(*e), c.fromPool);
        const auto& display = *view->directionEffectDisplay;
        EXPECT_DOUBLE_EQ(display.scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(display.scaleY(), c.scaleY);
        EXPECT_DOUBLE_EQ(display.rotation(), 0.5);
        EXPECT_EQ(display.parent(), view->effectLayer.get());
        EXPECT_EQ(at(display), "120,330");
        v->removeEffect(e);
    }
}

TEST_F(EffectObjectClipweaveViewTest, ADrawFollowsThePointHeightAndAngleAndShowsTheEffectsFrame) {
    auto e = effect(DirectionEffectKind::SlowExplosion, 100, 1);
    auto view = add(e);
    e->point = {150, 360};
    e->z = -20;
    e->angle = 1.25;
    view->draw();
    EXPECT_EQ(at(*view->directionEffectDisplay), "150,340");
    EXPECT_DOUBLE_EQ(view->directionEffectDisplay->rotation(), 1.25);
}

TEST_F(EffectObjectClipweaveViewTest, PooledPicturesGoBackToThePoolAndFreshOnesAreDestroyed) {
    // The hit mark's picture comes from the pool and returns to it.
    auto hit = effect(DirectionEffectKind::RifleHit, 50, 1);
    auto hitView = add(hit);
    const size_t hits = pooled(Resolver::DirectionEffect);
    auto hitDisplay = hitView->directionEffectDisplay;
    v->removeEffect(hit);
    EXPECT_EQ(pooled(Resolver::DirectionEffect), hits + 1);
    EXPECT_FALSE(hitDisplay->parent());
    EXPECT_FALSE(hitDisplay->isDisposed());
    auto again = add(effect(DirectionEffectKind::RifleGraze, 50, 1));
    EXPECT_EQ(again->directionEffectDisplay, hitDisplay) << "taken again";

    // A rifle shot's flash and line are built for it and leave no picture in any pool.
    const size_t rifles = pooled(Resolver::RifleEffect);
    for (int shot = 0; shot < 3; ++shot) {
        auto flash = effect(DirectionEffectKind::Rifle, 100, 1);
        auto line = effect(DirectionEffectKind::RifleLine, 800, 1);
        auto flashDisplay = add(flash)->directionEffectDisplay;
        add(line);
        v->removeRifleEffect(flash);
        v->removeRifleEffect(line);
        EXPECT_TRUE(flashDisplay->isDisposed());
        EXPECT_FALSE(flashDisplay->parent());
    }
    EXPECT_EQ(pooled(Resolver::RifleEffect), rifles);
    EXPECT_EQ(v->shell.rifleLayer->numChildren(), 0);
}

TEST_F(EffectObjectClipweaveViewTest, AnArrowSitsInItsTargetsViewAndOutlivesThatViewUntouched) {
    auto target = std::make_shared<StillEnemy>(
        std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Tomato, 1, 200, 300, 0, 0, false));
    target->point = {200, 300};
    v->addEnemy(target, target);
    auto targetView = std::dynamic_pointer_cast<enemy::EnemyClipweaveView>(v->enemies.find(target));
    ASSERT_TRUE(targetView);
    auto arrow = std::make_shared<DirectionEffect>(DirectionEffectKind::Bow, Point{5, -10}, 0.3, true, Point{0, -30});
    arrow->getHitAreaObject(target);
    arrow->size = 50;
    arrow->displayReverse = -1;
    arrow->setEffectPoint({205, 260});
    auto view = add(arrow);
    ASSERT_EQ(view->enemy, targetView);
    auto display = view->directionEffectDisplay;
    EXPECT_EQ(display->parent(), targetView->bowLayer.get());
    EXPECT_DOUBLE_EQ(display->scaleX(), 1) << "never scaled or mirrored";
    EXPECT_DOUBLE_EQ(display->scaleY(), 1);
    EXPECT_DOUBLE_EQ(display->rotation(), 0.3);

    // Drawn after its target: at the hit mark in the target's own coordinates.
    step();
    EXPECT_EQ(at(*targetView->inner), "200,300");
    EXPECT_EQ(at(*display), "5,-40");
    target->point = {210, 320};
    arrow->setEffectPoint({215, 280});
    arrow->angle = 2;
    step();
    EXPECT_EQ(at(*display), "5,-40") << "it moves with its target";
    EXPECT_DOUBLE_EQ(display->rotation(), 0.3) << "and keeps its start rotation";

    // The target's view goes first and takes the arrow's picture with it; the arrow stays still
    // and its own end hands nothing back.
    const size_t arrows = pooled(Resolver::Bow);
    v->removeEnemy(target);
    EXPECT_TRUE(display->isDisposed());
    arrow->setEffectPoint({300, 400});
    step();
    EXPECT_EQ(at(*display), "5,-40");
    v->removeEffect(arrow);
    EXPECT_EQ(pooled(Resolver::Bow), arrows);
    step();
}

}  // namespace
