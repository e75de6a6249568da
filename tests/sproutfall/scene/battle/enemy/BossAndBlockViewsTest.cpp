// The pictures of the boss, the bamboo block and the tutorial scarecrow on the real asset sets:
// the boss lifted by its height above a shadow that follows its height and never hides, the block
// mirrored by its facing over a fixed shadow that hides as it retires or breaks, both sized once
// and handed back to their pools; the scarecrow a picture of its own, one frame behind its clip.
#include <gtest/gtest.h>

#include "fakes/ProbeHolder.h"
#include "platform/RenderFixture.h"
#include "sproutfall/Assets.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyClipweaveView.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace {

using namespace sproutfall::scene::battle::enemy;
using sproutfall::Resolver;
using sproutfall::clipweave::display::Animation;
using sproutfall::clipweave::display::Container;
using sproutfall::clipweave::display::ExtendedGpuOperator;
using sproutfall::scene::stageSelect::SelectStage;

// Each entity as its view finds it after its start, on a frame the test chooses.
class PosedBoss : public BossRomanesca {
public:
    // The radius and scale are fixed here, before a view exists, because the view sizes the shadow
    // at its start: 60 * 3 / 100 gives a scale of 1.8.
    PosedBoss() : BossRomanesca(SelectStage::of(SelectStage::Stage10Scene)) {
        shadowScale = 3;
        hitR = 60;
    }
    // The view asks the entity for its frame at each draw, so overriding this lets a test pose the
    // picture by setting a field, with no clip being played.
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

class PosedBlock : public EnemyBlock {
public:
    // The facing travels through the enemy plan, as it does for a spawned block. The values 24 and
    // 4 lead to a shadow scale of 0.96.
    explicit PosedBlock(int32_t facing)
        : EnemyBlock(std::make_shared<sproutfall::scene::battle::stage::EnemyPlan>(EnemyClassKind::Bamboo, facing, 0, 0,
                                                                                   0, 0, false)) {
        shadowScale = 4;
        hitR = 24;
    }
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

class PosedScarecrow : public TutorialEnemy {
public:
    PosedScarecrow() : TutorialEnemy({150, 400}, true) {}
    int32_t getCurrentFrame() const override { return frame; }
    // Starts at 2 because the picture runs one frame behind: the first draw then shows picture
    // frame 1.
    int32_t frame = 2;
};

class BossAndBlockViews : public ::testing::Test {
protected:
    // The assets are embedded before the builder is initialized, and the diffuse hook is set
    // before the tree starts, so that a view added later finds the builder through the tree.
    void SetUp() override {
        builder->addEmbedAsset(sproutfall::Assets::Level0);
        builder->addEmbedAsset(sproutfall::Assets::Level1);
        builder->initialize();
        root->onDiffusible = [this](lattix::core::GearDiffuseTool& tool) {
            tool.diffuse<ExtendedGpuOperator>(builder);
        };
        root->gear.initializeTop(nullptr);
    }
    // Takes down the views a test leaves attached, such as the second block of the mirrored block
    // test.
    void TearDown() override { root->gear.disposeTop(); }

    // The entity is passed twice because it fills two roles of the view's constructor. The
    // pictures are made when the view joins the tree, so the entity must be fully posed before
    // this call.
    template <typename View, typename Entity>
    std::shared_ptr<View> show(const std::shared_ptr<Entity>& entity) {
        auto view = std::make_shared<View>(shadowLayer, entityLayer, entity, entity);
        root->gear.addChild(view, LATTIX_POS);
        return view;
    }
    // A key that has no entry in the pool yet counts as zero; at() alone would throw for it.
    size_t pooled(const std::string& key) const {
        return builder->pool->count(key) ? builder->pool->at(key).size() : 0;
    }
    // Whether the picture shows the frame: its parts as a fresh picture of the key lays them out.
    bool showsFrame(Container& body, const std::string& key, int frame) {
        auto fresh = std::dynamic_pointer_cast<Container>(builder->create(key));
        fresh->update(frame);
        // Just the children are compared, each by its own matrix. The scale and position of the
        // body itself stay out of it, so a block mirrored to -0.8 still matches a fresh picture.
        if (fresh->children.size() != body.children.size()) return false;
        for (size_t i = 0; i < body.children.size(); ++i) {
            const auto& a = body.children[i]->displayObject();
            const auto& b = fresh->children[i]->displayObject();
            if (a.visible() != b.visible()) return false;
            // A part hidden in both pictures may hold any leftover matrix, so its placement is not
            // compared.
            if (!a.visible()) continue;
            const auto &m = a.transformationMatrix(), &n = b.transformationMatrix();
            if (m.a != n.a || m.b != n.b || m.c != n.c || m.d != n.d || m.tx != n.tx || m.ty != n.ty) return false;
        }
        return true;
    }
    // Valid while a view with a shadow is shown: it takes the layer's first child, so tests of
    // such views show one at a time.
    std::shared_ptr<Animation> shadow() { return std::dynamic_pointer_cast<Animation>(shadowLayer->getChildAt(0)); }

    gpu_test::RenderFixture gpu;
    // Must stay declared after gpu: members are initialized in declaration order, and this one
    // needs the device.
    std::shared_ptr<ExtendedGpuOperator> builder = std::make_shared<ExtendedGpuOperator>(gpu.device.get());
    std::shared_ptr<fakes::ProbeHolder> root = fakes::probe("battle view", fakes::makeTrace());
    std::shared_ptr<platform::gpu::Sprite> shadowLayer = platform::gpu::Sprite::create();
    std::shared_ptr<platform::gpu::Sprite> entityLayer = platform::gpu::Sprite::create();
};

TEST_F(BossAndBlockViews, AFallingBossIsDrawnItsHeightAboveAShadowThatGrowsAsItComesDownAndStaysThroughItsCorpse) {
    auto boss = std::make_shared<PosedBoss>();
    boss->point = {240, 200};
    boss->displayReverse = -1;  // never taken: the boss is drawn as authored
    auto view = show<BossClipweaveView>(boss);
    ASSERT_EQ(shadowLayer->numChildren(), 1);
    EXPECT_EQ(shadow()->key(), Resolver::Shadow);
    EXPECT_DOUBLE_EQ(shadow()->scaleX(), 60 * 3 / 100.0);
    ASSERT_EQ(entityLayer->numChildren(), 1);
    // The bow layer comes second, so whatever it holds is drawn over the body.
    ASSERT_EQ(view->inner->numChildren(), 2);
    EXPECT_EQ(view->inner->getChildAt(0), view->enemyDisplay);
    EXPECT_EQ(view->inner->getChildAt(1), view->bowLayer);
    EXPECT_EQ(view->enemyDisplay->scaleX(), 1);

    // On the ground the shadow is on frame 6, and each full 100 of height adds one: -400 gives 10,
    // and -550 gives 11, not 12.
    const std::pair<double, int> heights[] = {{-550, 11}, {-400, 10}, {-300, 9}, {-200, 8}, {-100, 7}, {0, 6}};
    for (const auto& [z, frame] : heights) {
        boss->z = z;
        view->draw();
        EXPECT_EQ(shadow()->currentFrame(), frame) << z;
        // Height moves the body alone. At z -550 the body is drawn at y -350 while the shadow
        // stays at the ground point, 200.
        EXPECT_EQ(shadow()->y(), 200) << z;
        EXPECT_EQ(view->inner->y(), 200 + z) << z;
    }
    // Lying dead, its radius changed since: the shadow keeps its size and shows.
    boss->hitR = 90;
    boss->isShadowDisplay = false;
    boss->frame = 7;
    view->draw();
    EXPECT_TRUE(shadow()->visible());
    // Reading the radius again would have given 90 * 3 / 100 = 2.7 instead of 1.8.
    EXPECT_DOUBLE_EQ(shadow()->scaleX(), 60 * 3 / 100.0);
    EXPECT_TRUE(showsFrame(*view->enemyDisplay, Resolver::BossRomanesca, 7));

    // Removing the view from the tree is what empties both layers and returns the pictures to the
    // pool.
    root->gear.removeChild(*view);
    EXPECT_EQ(pooled(Resolver::BossRomanesca), 1u);
    EXPECT_EQ(pooled(Resolver::Shadow), 1u);
    EXPECT_EQ(entityLayer->numChildren(), 0);
    EXPECT_EQ(shadowLayer->numChildren(), 0);
}

TEST_F(BossAndBlockViews, ABossViewKnowsOnlyTheRomanesca) {
    auto boss = std::make_shared<PosedBoss>();
    // Changed after construction, so the boss itself is built normally and it is the view that
    // meets the unknown kind.
    boss->kind = EnemyClassKind::Tomato;
    // Built outside the try block: constructing the view must succeed, and the refusal is expected
    // when it joins the tree.
    auto view = std::make_shared<BossClipweaveView>(shadowLayer, entityLayer, boss, boss);
    try {
        root->gear.addChild(view, LATTIX_POS);
        FAIL() << "a boss of another kind was drawn";
    } catch (const std::exception& e) {
        // The message has to name the kind, so that a missing picture can be traced to its enemy.
        EXPECT_NE(std::string(e.what()).find("未設定 Tomato"), std::string::npos) << e.what();
    }
}

TEST_F(BossAndBlockViews, AMirroredBlockIsDrawnMirroredOverAFixedShadowThatHidesWhenItRetiresOrBreaks) {
    auto block = std::make_shared<PosedBlock>(-1);
    block->point = {120, 330};
    block->z = -50;  // a block stands on the ground whatever it holds
    block->frame = 12;
    auto view = show<EnemyBlockClipweaveView>(block);
    // The facing flips the horizontal scale alone: -1 * 0.8 across, 0.8 down.
    EXPECT_DOUBLE_EQ(view->enemyBlockDisplay->scaleX(), -0.8);
    EXPECT_DOUBLE_EQ(view->enemyBlockDisplay->scaleY(), 0.8);
    EXPECT_DOUBLE_EQ(shadow()->scaleX(), 24 * 4 / 100.0);
    ASSERT_EQ(view->inner->numChildren(), 2);
    EXPECT_EQ(view->inner->getChildAt(1), view->bowLayer);

    view->draw();
    EXPECT_EQ(shadow()->currentFrame(), 2);
    EXPECT_TRUE(shadow()->visible());
    EXPECT_EQ(shadow()->x(), 120);
    EXPECT_EQ(view->inner->x(), 120);
    // The z of -50 is left out: with it the block would be drawn at 280.
    EXPECT_EQ(view->inner->y(), 330);
    EXPECT_TRUE(showsFrame(*view->enemyBlockDisplay, Resolver::EnemyBamboo, 12));

    block->isShadowDisplay = false;
    block->hitR = 40;
    view->draw();
    EXPECT_FALSE(shadow()->visible());
    // The new radius of 40 would have given 1.6; the scale stays at the 0.96 set at the start.
    EXPECT_DOUBLE_EQ(shadow()->scaleX(), 24 * 4 / 100.0);

    root->gear.removeChild(*view);
    EXPECT_EQ(pooled(Resolver::EnemyBamboo), 1u);
    EXPECT_EQ(pooled(Resolver::Shadow), 1u);
    EXPECT_EQ(entityLayer->numChildren(), 0);

    // The next block takes the same pictures and faces its own way.
    auto next = show<EnemyBlockClipweaveView>(std::make_shared<PosedBlock>(1));
    EXPECT_EQ(pooled(Resolver::EnemyBamboo), 0u);
    // The reused picture went into the pool scaled to -0.8, so each start has to set the scale
    // again or this block would face the wrong way.
    EXPECT_DOUBLE_EQ(next->enemyBlockDisplay->scaleX(), 0.8);
}

TEST_F(BossAndBlockViews, AScarecrowIsAPictureOfItsOwnOneFrameBehindItsClipWithNoShadow) {
    auto scarecrow = std::make_shared<PosedScarecrow>();
    auto view = show<TutorialEnemyClipweaveView>(scarecrow);
    EXPECT_EQ(shadowLayer->numChildren(), 0);
    ASSERT_EQ(entityLayer->numChildren(), 1);
    EXPECT_EQ(view->inner->getChildAt(0), view->enemyDisplay);

    view->draw();
    // The position is read from the picture itself here, while the boss and block tests read it
    // from the inner layer.
    EXPECT_EQ(view->enemyDisplay->x(), 150);
    EXPECT_EQ(view->enemyDisplay->y(), 400);
    EXPECT_TRUE(showsFrame(*view->enemyDisplay, Resolver::EnemyKakashi, 1));
    scarecrow->frame = 9;
    view->draw();
    EXPECT_TRUE(showsFrame(*view->enemyDisplay, Resolver::EnemyKakashi, 8));
    // Frame 1 has no frame before it, so the lag stops there instead of giving 0.
    EXPECT_EQ(TutorialEnemyClipweaveView::displayFrame(1), 1);

    // Keeps the picture alive past the view's removal, so that its disposal can still be checked.
    auto picture = view->enemyDisplay;
    root->gear.removeChild(*view);
    EXPECT_EQ(entityLayer->numChildren(), 0);
    EXPECT_TRUE(picture->isDisposed());
    // Unlike the boss and the block, the scarecrow's picture is disposed and never enters the
    // pool.
    EXPECT_EQ(pooled(Resolver::EnemyKakashi), 0u);
}

}  // namespace
