// The pictures of walking enemies and of bombs and shots on the real asset sets: the shadow on
// the ground at its height's frame, the body lifted and mirrored and showing the logic clip's
// frame, the arrow layer above it, the bomb sized to its hit circle; every picture comes from its
// pool and goes back to it with the view.
#include <gtest/gtest.h>

#include "fakes/ProbeHolder.h"
#include "platform/RenderFixture.h"
#include "sproutfall/Assets.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"

namespace {

using namespace sproutfall::scene::battle::enemy;
using sproutfall::Resolver;
using sproutfall::clipweave::display::Animation;
using sproutfall::clipweave::display::Container;
using sproutfall::clipweave::display::ExtendedGpuOperator;

// An enemy as its view finds it after its start, on a frame the test chooses.
class PosedEnemy : public EnemyTomato {
public:
    // `last` ends up in the plan, which is where the view learns whether to show the last enemy's
    // picture.
    explicit PosedEnemy(bool last)
        : EnemyTomato(std::make_shared<sproutfall::scene::battle::stage::EnemyPlan>(EnemyClassKind::Tomato, 1, 0, 0, 0,
                                                                                    0, last)) {
        // These are set by hand because the enemy is never started here. A radius of 24 and a
        // shadow scale of 2 give the shadow a scale of 24 * 2 / 100 = 0.48.
        kind = EnemyClassKind::Tomato;
        shadowScale = 2;
        hitR = 24;
    }
    // Overriding this lets a test pick the frame directly, with no logic clip running behind it.
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

class PosedSubEnemy : public SubEnemy {
public:
    explicit PosedSubEnemy(SubEnemyClassKind::Index kind_) { kind = kind_; }
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

// Views hang under a probe root that hands them the picture builder, and they put their pictures
// on bare sprite layers the tests can inspect. Adding a view with `show` builds its pictures,
// `draw` then copies position, height and frame from the model, and removing the view returns the
// pictures to the builder's pool.
class EnemyViews : public ::testing::Test {
protected:
    void SetUp() override {
        builder->addEmbedAsset(sproutfall::Assets::Level0);
        builder->addEmbedAsset(sproutfall::Assets::Level1);
        builder->initialize();
        // The views take no builder in their constructors; they get it from the root through this
        // handler, so it is set before the tree starts.
        root->onDiffusible = [this](lattix::core::GearDiffuseTool& tool) {
            tool.diffuse<ExtendedGpuOperator>(builder);
        };
        root->gear.initializeTop(nullptr);
    }
    void TearDown() override { root->gear.disposeTop(); }

    // The pictures are on their layers once this returns, but they have no position or frame from
    // the enemy until `draw` is called.
    std::shared_ptr<EnemyClipweaveView> show(const std::shared_ptr<PosedEnemy>& enemy) {
        auto view = std::make_shared<EnemyClipweaveView>(shadowLayer, entityLayer, enemy, enemy);
        root->gear.addChild(view, LATTIX_POS);
        return view;
    }
    // The same layer serves for both the body and the shadow, so the order of its children shows
    // which of the two lies on top.
    std::shared_ptr<SubEnemyClipweaveView> show(const std::shared_ptr<PosedSubEnemy>& sub) {
        auto view = std::make_shared<SubEnemyClipweaveView>(bombLayer, bombLayer, sub, sub);
        root->gear.addChild(view, LATTIX_POS);
        return view;
    }
    // Counts the pictures lying unused. A key that has no pool entry yet counts as 0, since `at`
    // would throw on it.
    size_t pooled(const std::string& key) const {
        return builder->pool->count(key) ? builder->pool->at(key).size() : 0;
    }
    // Whether the body shows the frame: its parts as a fresh picture of the key lays them out.
    bool showsFrame(Container& body, const std::string& key, int frame) {
        // The body under test is in use and so not in the pool, which makes this a separate
        // picture to compare against.
        auto fresh = std::dynamic_pointer_cast<Container>(builder->create(key));
        fresh->update(frame);
        if (fresh->children.size() != body.children.size()) return false;
        for (size_t i = 0; i < body.children.size(); ++i) {
            const auto& a = body.children[i]->displayObject();
            const auto& b = fresh->children[i]->displayObject();
            if (a.visible() != b.visible()) return false;
            // Where both parts are hidden their placement cannot be seen, so a stale matrix there
            // is no mismatch.
            if (!a.visible()) continue;
            const auto &m = a.transformationMatrix(), &n = b.transformationMatrix();
            // Exact comparison works because both pictures should reach the frame with the same
            // values. Only placement and visibility are compared, not the images.
            if (m.a != n.a || m.b != n.b || m.c != n.c || m.d != n.d || m.tx != n.tx || m.ty != n.ty) return false;
        }
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the device exists before the
    // builder that uses it and outlives it.
    gpu_test::RenderFixture gpu;
    std::shared_ptr<ExtendedGpuOperator> builder = std::make_shared<ExtendedGpuOperator>(gpu.device.get());
    std::shared_ptr<fakes::ProbeHolder> root = fakes::probe("battle view", fakes::makeTrace());
    std::shared_ptr<platform::gpu::Sprite> shadowLayer = platform::gpu::Sprite::create();
    std::shared_ptr<platform::gpu::Sprite> entityLayer = platform::gpu::Sprite::create();
    std::shared_ptr<platform::gpu::Sprite> bombLayer = platform::gpu::Sprite::create();
};

TEST_F(EnemyViews, TheShadowFrameGrowsWithTheHeightOneFrameEach110UpToEleven) {
    // The cases fit 6 plus the height over 110 rounded up, capped at 11: 111 gives 6 + 2 = 8, and
    // 600 would give 12 but stays at 11. The sign of the height does not matter, as 440 and -440
    // both give 10.
    const std::pair<double, int> cases[] = {{0, 6},     {-1, 7},    {-110, 7},  {-111, 8},  {-330, 9},
                                            {-440, 10}, {-441, 11}, {-550, 11}, {-600, 11}, {440, 10}};
    for (const auto& [z, frame] : cases) EXPECT_EQ(EnemyClipweaveView::shadowFrame(z), frame) << z;
}

TEST_F(EnemyViews, AnEnemyCastsAnUnmirroredShadowOnTheGroundAndShowsItsMirroredBodyLiftedByItsHeight) {
    auto enemy = std::make_shared<PosedEnemy>(false);
    enemy->displayReverse = -1;
    enemy->point = {200, 300};
    enemy->z = -550;
    enemy->frame = 5;
    auto view = show(enemy);
    ASSERT_EQ(shadowLayer->numChildren(), 1);
    auto shadow = std::dynamic_pointer_cast<Animation>(shadowLayer->getChildAt(0));
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->key(), Resolver::Shadow);
    // The scale stays positive on both axes although the enemy is mirrored: the -1 goes to the
    // body alone.
    EXPECT_DOUBLE_EQ(shadow->scaleX(), 24 * 2 / 100.0);
    EXPECT_DOUBLE_EQ(shadow->scaleY(), 24 * 2 / 100.0);
    // Inner holds the body and, above it, the arrow layer.
    ASSERT_EQ(entityLayer->numChildren(), 1);
    EXPECT_EQ(entityLayer->getChildAt(0), view->inner);
    ASSERT_EQ(view->inner->numChildren(), 2);
    EXPECT_EQ(view->inner->getChildAt(0), view->enemyDisplay);
    EXPECT_EQ(view->inner->getChildAt(1), view->bowLayer);
    EXPECT_EQ(view->enemyDisplay->scaleX(), -1);
    EXPECT_EQ(view->enemyDisplay->scaleY(), 1);

    view->draw();
    EXPECT_EQ(shadow->x(), 200);
    EXPECT_EQ(shadow->y(), 300);
    EXPECT_EQ(shadow->currentFrame(), 11);
    EXPECT_TRUE(shadow->visible());
    EXPECT_EQ(view->inner->x(), 200);
    // The container carries the lift, 300 - 550 = -250, so the arrow layer rises with the body
    // while the shadow stays at 300.
    EXPECT_EQ(view->inner->y(), -250);
    EXPECT_TRUE(showsFrame(*view->enemyDisplay, Resolver::EnemyTomato, 5));

    // On the ground; its hit circle has changed since, its shadow's size has not; a corpse casts none.
    enemy->z = 0;
    // Were the shadow sized anew in each draw, this radius would make its scale 0.8; the 0.48 set
    // when the view was added has to remain.
    enemy->hitR = 40;
    enemy->frame = 9;
    enemy->isShadowDisplay = false;
    view->draw();
    EXPECT_EQ(shadow->currentFrame(), 6);
    EXPECT_DOUBLE_EQ(shadow->scaleX(), 24 * 2 / 100.0);
    EXPECT_FALSE(shadow->visible());
    EXPECT_EQ(view->inner->y(), 300);
    EXPECT_TRUE(showsFrame(*view->enemyDisplay, Resolver::EnemyTomato, 9));
}

TEST_F(EnemyViews, TheLastEnemysBodyIsItsKindsLastPictureAndEveryPictureGoesBackToItsPool) {
    EXPECT_STREQ(EnemyClipweaveView::bodyKey(EnemyClassKind::Tomato, true), Resolver::EnemyTomatoLast);
    EXPECT_STREQ(EnemyClipweaveView::bodyKey(EnemyClassKind::Onion, true), Resolver::EnemyOnionLast);
    // Bean and paprika give their ordinary picture even when last, while a kind with no picture,
    // such as bamboo here, throws.
    EXPECT_STREQ(EnemyClipweaveView::bodyKey(EnemyClassKind::Bean, true), Resolver::EnemyBean);
    EXPECT_STREQ(EnemyClipweaveView::bodyKey(EnemyClassKind::Paprika, true), Resolver::EnemyPaprika);
    EXPECT_THROW(EnemyClipweaveView::bodyKey(EnemyClassKind::Bamboo, false), std::runtime_error);

    auto view = show(std::make_shared<PosedEnemy>(true));
    view->draw();
    // Held here so that both containers can still be asked about their disposal after the view is
    // removed.
    auto inner = view->inner;
    auto bowLayer = view->bowLayer;
    EXPECT_EQ(pooled(Resolver::EnemyTomatoLast), 0u);
    root->gear.removeChild(*view);
    EXPECT_EQ(pooled(Resolver::EnemyTomatoLast), 1u);
    EXPECT_EQ(pooled(Resolver::Shadow), 1u);
    EXPECT_EQ(entityLayer->numChildren(), 0);
    EXPECT_EQ(shadowLayer->numChildren(), 0);
    // The containers belong to the view and end with it, but the body belongs to the pool. It has
    // to leave its container before that is disposed, or the pool would hand out a dead picture.
    EXPECT_TRUE(inner->isDisposed() && bowLayer->isDisposed());
    // The body went back whole, not disposed with its container.
    EXPECT_FALSE(builder->pool->at(Resolver::EnemyTomatoLast).back()->isDisposed());

    // The next enemy takes the same pictures and sets their look afresh.
    auto again = std::make_shared<PosedEnemy>(true);
    again->displayReverse = -1;
    auto next = show(again);
    // An empty pool shows that the returned body was taken again and not a second one made. It may
    // carry its last user's scale, so the new view has to write its own.
    EXPECT_EQ(pooled(Resolver::EnemyTomatoLast), 0u);
    EXPECT_EQ(next->enemyDisplay->scaleX(), -1);
}

TEST_F(EnemyViews, ABombFillsItsHitCircleMirroredAtItsHeightWithItsShadowAboveItOnTheGround) {
    auto bomb = std::make_shared<PosedSubEnemy>(SubEnemyClassKind::Bomb);
    bomb->displayReverse = -1;
    bomb->isShadowDisplay = false;
    bomb->point = {100, 400};
    bomb->z = -441;
    bomb->frame = 3;
    auto view = show(bomb);
    ASSERT_EQ(bombLayer->numChildren(), 2);
    EXPECT_EQ(bombLayer->getChildAt(0), view->subEnemyDisplay);
    EXPECT_EQ(bombLayer->getChildAt(1), view->shadowDisplay);
    EXPECT_EQ(view->subEnemyDisplay->key(), Resolver::SubEnemy);
    // This holds before the bomb has a hit radius, so the bomb's shadow size does not depend on
    // it.
    EXPECT_DOUBLE_EQ(view->shadowDisplay->scaleX(), 0.5);

    // Its carrier has not sent its marker yet.
    view->draw();
    // With no radius yet the bomb is drawn at scale 0 and cannot be seen.
    EXPECT_EQ(view->subEnemyDisplay->scaleY(), 0);
    // Unlike an enemy's shadow, the bomb's body takes its scale from the radius at each draw: 14 *
    // 2 / 100 = 0.28, negative across because it is mirrored.
    bomb->hitR = 14;
    view->draw();
    EXPECT_DOUBLE_EQ(view->subEnemyDisplay->scaleX(), -0.28);
    EXPECT_DOUBLE_EQ(view->subEnemyDisplay->scaleY(), 0.28);
    EXPECT_EQ(view->subEnemyDisplay->x(), 100);
    // 400 - 441 = -41 for the body, while the shadow keeps the ground's 400 and takes frame 6 + 5
    // = 11.
    EXPECT_EQ(view->subEnemyDisplay->y(), -41);
    EXPECT_EQ(view->subEnemyDisplay->currentFrame(), 3);
    EXPECT_EQ(view->shadowDisplay->x(), 100);
    EXPECT_EQ(view->shadowDisplay->y(), 400);
    EXPECT_EQ(view->shadowDisplay->currentFrame(), 11);
    // A hidden shadow is still placed and given its frame, so it is right as soon as the flag
    // turns on.
    EXPECT_FALSE(view->shadowDisplay->visible());
    bomb->isShadowDisplay = true;
    view->draw();
    EXPECT_TRUE(view->shadowDisplay->visible());

    root->gear.removeChild(*view);
    EXPECT_EQ(bombLayer->numChildren(), 0);
    EXPECT_EQ(pooled(Resolver::SubEnemy), 1u);
    EXPECT_EQ(pooled(Resolver::Shadow), 1u);
}

TEST_F(EnemyViews, AShotIsDrawn136HundredthsTheSizeOfItsHitCircle) {
    auto shot = std::make_shared<PosedSubEnemy>(SubEnemyClassKind::Shot);
    shot->hitR = 50;
    auto view = show(shot);
    view->draw();
    EXPECT_EQ(view->subEnemyDisplay->key(), Resolver::EnemyShot);
    // A radius of 50 would be scale 1 for a bomb; the shot multiplies that by 1.36, and its shadow
    // has half the body's scale.
    EXPECT_DOUBLE_EQ(view->subEnemyDisplay->scaleX(), 1.36);
    EXPECT_DOUBLE_EQ(view->shadowDisplay->scaleX(), 0.68);
}

}  // namespace
