// A villager post's view over the real asset set: the pooled clip at the post's point, the frame
// of the post's logic clip on every draw, and the clip back in its pool at the end.
#include <gtest/gtest.h>

#include "fakes/ServiceHost.h"
#include "platform/RenderFixture.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Assets.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

using namespace sproutfall::scene::battle;
using sproutfall::clipweave::display::ExtendedGpuOperator;

namespace {

// Stands in for the logic side of a post: the test writes the frame number and the view reads it
// through the peek, without any tower logic running.
class FramePeek : public tower::TowerPeek {
public:
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

TEST(TowerClipweaveViewTest, ShowsThePostsFrameAtItsPointAndGivesItsClipBack) {
    gpu_test::RenderFixture gpu;
    auto builder = std::make_shared<ExtendedGpuOperator>(gpu.device.get());
    builder->addEmbedAsset(sproutfall::Assets::Level0);
    builder->initialize();
    fakes::ServiceHost host;
    // The builder has to be published before the view starts, because the view takes its clip from
    // it. The test keeps its own pointer to look into the pool afterwards.
    host.publish<ExtendedGpuOperator>(builder);
    auto layer = platform::gpu::Sprite::create();
    auto post = std::make_shared<tower::Tower>(tower::TowerKind::LightBowgun, 2,
                                               std::make_shared<sproutfall::scene::powerUp::data::VillageStatusImpl>());
    // Set before the view is made, since the clip's position is compared with this point right
    // after the start.
    post->point = {330, 600};
    auto peek = std::make_shared<FramePeek>();

    auto view = std::make_shared<tower::TowerClipweaveView>(layer, peek, post);
    host.start(view);
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), view->towerDisplay);
    EXPECT_EQ(std::make_pair(view->towerDisplay->x(), view->towerDisplay->y()), std::make_pair(330.0, 600.0));
    // The clip must come out unscaled, whatever its position.
    EXPECT_EQ(std::make_pair(view->towerDisplay->scaleX(), view->towerDisplay->scaleY()), std::make_pair(1.0, 1.0));

    peek->frame = 6;
    // The new frame number reaches the display through this draw: the view pulls the frame from
    // the peek and does not advance the clip itself.
    view->draw();
    EXPECT_EQ(view->towerDisplay->currentFrame(), 6);
    // Naming a section must not move the display. The logic clip already turns a section into a
    // frame, and a jump here would compete with the frame that the next draw copies.
    view->callTowerAnime("Shot0");
    EXPECT_EQ(view->towerDisplay->currentFrame(), 6) << "the section is the logic's business";

    // Held separately so that the very same object can be looked for in the pool after the view
    // has stopped.
    const auto display = view->towerDisplay;
    host.stop(view);
    EXPECT_EQ(layer->numChildren(), 0);
    // Exactly one entry means that the clip was handed back once, neither kept by the view nor
    // returned twice.
    ASSERT_EQ(builder->pool->at(sproutfall::Resolver::Tower).size(), 1u);
    EXPECT_EQ(builder->pool->at(sproutfall::Resolver::Tower).back(), display);
}

}  // namespace
