// The pictures of bullets and explosions on the real asset sets: the arrow rotated to its line
// on its first frame, the grenade on its own loop of 19 frames, no picture for the laser, the
// blast scaled to its radius at its centre showing the explosion's clip frame; both give their
// displays back to the pool, and both refuse the shape they cannot draw. Drawn alone, each blast
// reaches out to the circle it strikes and no further, and the cone's edges stand at its half-angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "fakes/ProbeHolder.h"
#include "platform/DrawnShapes.h"
#include "platform/RenderFixture.h"
#include "platform/gpu/Quad.h"
#include "sproutfall/Assets.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

namespace {

using namespace sproutfall::scene::battle::attack;
using platform::geom::Point;
using sproutfall::Resolver;
using sproutfall::clipweave::display::Animation;
using sproutfall::clipweave::display::Container;
using sproutfall::clipweave::display::ExtendedGpuOperator;

// Multiplying by this turns degrees into radians, and dividing turns radians back into degrees.
constexpr double kDegree = std::numbers::pi / 180;

// Stands in for both the bullet and the explosion that a view looks at. Tests write its fields
// between draws, which shows what a view reads again on each draw and what it read only once.
struct Peek : BulletViewPeek, ExplosionViewPeek {
    const Point& getPoint() const override { return point; }
    int32_t getCurrentFrame() const override { return frame; }
    Point point{200, 300};
    int32_t frame = 1;
};

class AttackViews : public ::testing::Test {
protected:
    void SetUp() override {
        builder->addEmbedAsset(sproutfall::Assets::Level0);
        builder->addEmbedAsset(sproutfall::Assets::Level1);
        builder->initialize();
        // The bullet view's constructor takes no builder, unlike the explosion view's, so the
        // builder is offered through the gear tree. The handler is set before the tree is started.
        root->onDiffusible = [this](lattix::core::GearDiffuseTool& tool) {
            tool.diffuse<ExtendedGpuOperator>(builder);
        };
        root->gear.initializeTop(nullptr);
    }
    void TearDown() override { root->gear.disposeTop(); }

    // Building the view and adding it to the tree happen in one call, so an exception from either
    // step reaches the caller.
    std::shared_ptr<BulletClipweaveView> showBullet(const std::shared_ptr<BulletSetup>& setup) {
        auto view = std::make_shared<BulletClipweaveView>(layer, peek, setup);
        root->gear.addChild(view, LATTIX_POS);
        return view;
    }
    // The layer drawn alone over black and over white.
    drawn::Coverage drawnAlone() {
        // Ground and layer are added once, on the first call, with the ground first so that it
        // lies beneath the layer. Later calls only switch the ground on and off.
        if (!ground) {
            ground = platform::gpu::Quad::create(480, 800, 0xFFFFFF);
            gpu.root().addChild(ground);
            gpu.root().addChild(layer);
        }
        // A pixel the layer covers opaquely looks the same in both frames, while a bare one goes
        // from black to white. The pair therefore tells the drawing from its background.
        ground->setVisible(false);
        auto overBlack = gpu.frame();
        ground->setVisible(true);
        return {overBlack, gpu.frame()};
    }
    // Gives null unless the layer holds exactly one child and that child is an Animation, so tests
    // assert on the result before using it.
    std::shared_ptr<Animation> shown() {
        return layer->numChildren() == 1 ? std::dynamic_pointer_cast<Animation>(layer->getChildAt(0)) : nullptr;
    }

    // Members are initialised in the order they are declared, and the builder takes its device
    // from gpu, so gpu has to stay above it.
    gpu_test::RenderFixture gpu;
    std::shared_ptr<ExtendedGpuOperator> builder = std::make_shared<ExtendedGpuOperator>(gpu.device.get());
    std::shared_ptr<fakes::ProbeHolder> root = fakes::probe("battle view", fakes::makeTrace());
    std::shared_ptr<platform::gpu::Sprite> layer = platform::gpu::Sprite::create();
    std::shared_ptr<Peek> peek = std::make_shared<Peek>();
    std::shared_ptr<platform::gpu::Quad> ground;
    BulletFactory bullets{std::make_shared<sproutfall::scene::powerUp::data::VillageStatusImpl>(), false};
};

TEST_F(AttackViews, AnArrowFliesOnItsFirstFrameRotatedToItsLineAndGoesBackToItsPool) {
    auto view = showBullet(
        bullets.createTowerBullet(-2.5, {50, 600}, sproutfall::scene::battle::tower::TowerKind::LightBowgun)->setup);
    auto arrow = shown();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->key(), Resolver::FlyingBow);
    EXPECT_DOUBLE_EQ(arrow->rotation(), -2.5);
    EXPECT_EQ(arrow->scaleX(), 1);
    EXPECT_EQ(arrow->currentFrame(), 1);
    EXPECT_EQ(arrow->x(), 200);
    EXPECT_EQ(arrow->y(), 300);

    // The position is read again on each draw, while the arrow's frame stays at 1.
    peek->point = {180, 280};
    view->draw();
    EXPECT_EQ(arrow->x(), 180);
    EXPECT_EQ(arrow->y(), 280);
    EXPECT_EQ(arrow->currentFrame(), 1);

    root->gear.removeChild(*view);
    EXPECT_EQ(layer->numChildren(), 0);
    // Getting the very same object back shows that it was returned to the pool and not replaced by
    // a new one.
    EXPECT_EQ(builder->getObject(Resolver::FlyingBow), arrow);
}

TEST_F(AttackViews, AGrenadeTurnsOnALoopOfItsOwnOneFrameADraw) {
    auto view = showBullet(
        bullets.createFlickBullet(-1.5, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade)->setup);
    auto grenade = shown();
    ASSERT_TRUE(grenade);
    EXPECT_EQ(grenade->key(), Resolver::Grenede);
    EXPECT_EQ(grenade->currentFrame(), 2);  // the set-up's own first draw has turned it once
    // Starting from frame 2, 17 draws lead to 19, the last of the loop; the next one wraps to 1,
    // not 0.
    for (int i = 0; i < 17; ++i) view->draw();
    EXPECT_EQ(grenade->currentFrame(), 19);
    view->draw();
    EXPECT_EQ(grenade->currentFrame(), 1);
    root->gear.removeChild(*view);
    EXPECT_EQ(builder->getObject(Resolver::Grenede), grenade);
}

TEST_F(AttackViews, TheLaserHasNoPictureAndACircleBulletIsRefused) {
    auto view = showBullet(bullets.createPlayerBullet(-1.5)->setup);
    EXPECT_EQ(layer->numChildren(), 0);
    view->draw();
    EXPECT_EQ(layer->numChildren(), 0);

    auto round = std::make_shared<BulletSetup>();
    // The display kind is one that has a picture, so the circle shape is what the view has to
    // refuse.
    round->displayKind = BulletDisplayKind::Arrow;
    round->shape = AttackShape::circle(10);
    try {
        showBullet(round);
        // Reached only if nothing was thrown. The try block is used in place of EXPECT_THROW
        // because the message is compared as well.
        ADD_FAILURE() << "a circle bullet was drawn";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "未対応");
    }
}

TEST_F(AttackViews, ABlastIsScaledToItsRadiusAtItsCentreAndShowsTheExplosionsFrame) {
    ExplosionFactory blasts(std::make_shared<sproutfall::scene::powerUp::data::VillageStatusImpl>());
    // This view is built outside the gear tree, so it gets the builder directly and is disposed by
    // hand below. The picture's authored radius is 50, so a radius of 75 gives a scale of 75 / 50
    // = 1.5.
    ExplosionClipweaveView view(layer, peek, blasts.createNormalExplosion(75, {0, 0})->setup, builder);
    ASSERT_EQ(layer->numChildren(), 1);
    auto blast = std::dynamic_pointer_cast<Container>(layer->getChildAt(0));
    ASSERT_TRUE(blast);
    EXPECT_DOUBLE_EQ(blast->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(blast->scaleY(), 1.5);
    EXPECT_EQ(blast->x(), 200);
    EXPECT_EQ(blast->y(), 300);

    // The centre is read once; the frame every draw.
    auto reference = std::dynamic_pointer_cast<Container>(builder->create(Resolver::EffectExplosion));
    peek->point = {10, 10};
    peek->frame = 12;
    view.draw();
    // The reference is a second container of the same kind, set to frame 12 by hand. Matching
    // visibility child by child shows that the view passed on the explosion's frame.
    reference->update(12);
    EXPECT_EQ(blast->x(), 200);
    ASSERT_EQ(blast->children.size(), reference->children.size());
    for (size_t i = 0; i < blast->children.size(); ++i)
        EXPECT_EQ(blast->children[i]->displayObject().visible(), reference->children[i]->displayObject().visible())
            << i;

    view.dispose();
    // A second dispose must change nothing: the layer stays empty and the pool still hands out
    // this blast.
    view.dispose();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(builder->getObject(Resolver::EffectExplosion), blast);

    auto line = std::make_shared<ExplosionSetup>();
    line->shape = AttackShape::line(std::make_shared<AttackShapeLine>(0, 10, 1, 1, 0));
    EXPECT_THROW(ExplosionClipweaveView(layer, peek, line, builder), std::runtime_error);
}

TEST_F(AttackViews, EveryBlastKindReachesOutToTheCircleItStrikesAndNoFurther) {
    using sproutfall::scene::powerUp::data::VillageStatusImpl;
    auto topGrenade = std::make_shared<VillageStatusImpl>();
    topGrenade->playerGrenadeLevel = 5;
    ExplosionFactory blasts(std::make_shared<VillageStatusImpl>()), topBlasts(topGrenade);
    // The victory blast's 800 is the same picture 16 times over, past every edge of the screen.
    const struct {
        const char* what;
        std::shared_ptr<ExplosionSetup> setup;
    } cases[] = {
        {"a tomato's bomb", blasts.createNormalExplosion(80, {0, 0})->setup},
        {"the first grenade's stun",
         blasts.createBulletForExplosion({0, 0}, BulletForExplosionKind::StunGrenade)->setup},
        {"the last grenade's stun",
         topBlasts.createBulletForExplosion({0, 0}, BulletForExplosionKind::StunGrenade)->setup},
    };
    // Set before the views are built, because a blast reads its centre only once.
    peek->point = {240, 400};
    for (const auto& c : cases) {
        ExplosionClipweaveView view(layer, peek, c.setup, builder);
        double widest = 0;
        // The counter is the very field the view reads, so each draw shows the frame being
        // measured. It ends at 31, and the next case sets it back to 1 before its first draw in
        // the loop.
        for (peek->frame = 1; peek->frame <= 30; ++peek->frame) {
            view.draw();
            const double reach = drawnAlone().farthest(240, 400, 0.04, c.setup->r + 20);
            // No frame may pass the struck circle by more than 2, but a single frame reaching 95%
            // of it is enough for the check after the loop. For the radius of 80 that means at
            // most 82 in each frame and at least 76 in the widest.
            EXPECT_LE(reach, c.setup->r + 2) << c.what << ", frame " << peek->frame;
            widest = std::max(widest, reach);
        }
        EXPECT_GE(widest, 0.95 * c.setup->r) << c.what << ": the ring does not reach the struck circle";
        // Takes the blast off the layer, so that the next case is measured alone.
        view.dispose();
    }

    // The defence line's blast, drawn at its authored size: the same radius of 50.
    auto slow = std::dynamic_pointer_cast<Container>(builder->create(Resolver::EffectSlowExplosion));
    ASSERT_TRUE(slow);
    // No view is involved here, so position, parent and frame are set by hand and no scale is
    // applied. The limits follow the same rule as above: 50 + 2 = 52, and 0.95 x 50 = 47.5.
    slow->setPosition(240, 400);
    layer->addChild(slow);
    double widest = 0;
    for (int frame = 1; frame <= 38; ++frame) {
        slow->update(frame);
        const double reach = drawnAlone().farthest(240, 400, 0.04, 70);
        EXPECT_LE(reach, 52) << "the slow blast, frame " << frame;
        widest = std::max(widest, reach);
    }
    EXPECT_GE(widest, 47.5);
}

TEST_F(AttackViews, EachFrameOfTheConeStandsItsEdgesAtTheHalfAnglesItIsShownFor) {
    auto aim = std::make_shared<LineOfFire>(nullptr, true);
    auto view = std::make_shared<LineOfFireClipweaveView>(layer, aim, aim);
    root->gear.addChild(view, LATTIX_POS);
    aim->visibleState = true;
    // With y growing downward this points straight up, so the two edges should lean equally far to
    // the left and right.
    aim->angle = -std::numbers::pi / 2;
    // Frame f stands for the half-angles (29 - f +- 1/2) x 80/30 degrees; the closed cone's from 0.
    const double band = 80.0 / 30;
    for (int frame = 3; frame <= 29; ++frame) {
        const double middle = (29 - frame) * band;
        // Steps of 0.49 stay just inside the band, since at exactly one half rounding could pick
        // the neighbouring frame. Frame 28 is tried at about 1.36, 2.67 and 3.97 degrees; for
        // frame 29 the lower value would be negative and is raised to 0.
        for (double at : {std::max(0.0, middle - 0.49 * band), middle, middle + 0.49 * band}) {
            aim->aimingAngle = at * kDegree;
            ASSERT_EQ(LineOfFireClipweaveView::frameFor(aim->aimingAngle), frame) << at;
            view->draw();
            const drawn::Coverage cone = drawnAlone();
            for (int side : {-1, 1}) {
                const auto edge = cone.coneEdge(240, 600, side, 0.1);
                ASSERT_TRUE(edge) << at << " degrees, side " << side;
                // One picture serves its whole band, so its edges may be about 1.31 degrees off
                // the angle asked for. The tolerance of 2 leaves roughly 0.7 for the drawing and
                // the measuring.
                EXPECT_NEAR(*edge / kDegree, at, 2) << "frame " << frame << ", side " << side;
            }
        }
    }
}

}  // namespace
