// The battle counter's view over the real asset set: the label and the digits where they stand,
// only the changed digit pictures replaced, and every picture back in its pool at the end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ServiceHost.h"
#include "platform/RenderFixture.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Assets.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/system/TimeCount.h"
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"

using sproutfall::Resolver;
using sproutfall::clipweave::display::ExtendedGpuOperator;
using sproutfall::scene::battle::system::TimeCount;
using sproutfall::scene::battle::system::TimeCountClipweaveView;
using sproutfall::scene::battle::system::TimeCountViewPattern;
using ::testing::ElementsAre;

namespace {

class TimeCountClipweaveViewTest : public ::testing::Test {
protected:
    // The asset set is added before initialize(), and the operator is published before any view
    // starts: the view's constructor does not receive it, so the view can get it only through the
    // host.
    void SetUp() override {
        builder->addEmbedAsset(sproutfall::Assets::Level1);
        builder->initialize();
        host.publish<ExtendedGpuOperator>(builder);
    }
    // Starting is enough to put the label and a first 0 on the layer. The pattern decides whether
    // the time or the kill pictures are used.
    std::shared_ptr<TimeCountClipweaveView> start(TimeCountViewPattern::Index pattern) {
        auto view = std::make_shared<TimeCountClipweaveView>(layer, std::make_shared<TimeCount>(), pattern);
        host.start(view);
        return view;
    }
    static std::vector<double> digitXs(const TimeCountClipweaveView& view) {
        std::vector<double> xs;
        for (const auto& d : view.displayDigitList) xs.push_back(d->x());
        return xs;
    }
    // A key that has no pool yet counts as 0; without the count() check, at() would throw for it.
    size_t pooled(const std::string& key) const {
        return builder->pool->count(key) ? builder->pool->at(key).size() : 0;
    }

    // Has to stay above the builder, whose initializer uses gpu.device; members are built in the
    // order declared and destroyed in reverse.
    gpu_test::RenderFixture gpu;
    std::shared_ptr<ExtendedGpuOperator> builder = std::make_shared<ExtendedGpuOperator>(gpu.device.get());
    std::shared_ptr<platform::gpu::Sprite> layer = platform::gpu::Sprite::create();
    fakes::ServiceHost host;
};

TEST_F(TimeCountClipweaveViewTest, TheLabelAndTheDigitsStandLeftAlignedEachAtItsOwnWidth) {
    auto view = start(TimeCountViewPattern::Time);
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildAt(0), view->displayTimeLabel);
    EXPECT_EQ(std::make_pair(view->displayTimeLabel->x(), view->displayTimeLabel->y()), std::make_pair(6.0, 98.0));
    EXPECT_THAT(view->lastNumberDigitList, ElementsAre(0));
    EXPECT_THAT(digitXs(*view), ElementsAre(82));
    EXPECT_EQ(view->displayDigitList[0]->y(), 98);

    view->callDisplayUpdate(123);
    EXPECT_THAT(view->lastNumberDigitList, ElementsAre(1, 2, 3));
    // Each digit starts where the one before it ends: the 1 is 11 wide, so the 2 stands at 82 + 11
    // = 93, and the 2 is 13 wide, so the 3 stands at 106.
    EXPECT_THAT(digitXs(*view), ElementsAre(82, 93, 106));
    EXPECT_EQ(layer->numChildren(), 4);
    // Drawing without a new value must leave the digits where they are.
    view->draw();
    EXPECT_THAT(digitXs(*view), ElementsAre(82, 93, 106));
}

TEST_F(TimeCountClipweaveViewTest, OnlyTheDigitsThatChangedAreReplaced) {
    auto view = start(TimeCountViewPattern::Time);
    view->callDisplayUpdate(9);
    // Holds on to the picture, so it can still be examined once the view has let it go.
    const auto nine = view->displayDigitList[0];

    view->callDisplayUpdate(10);
    EXPECT_NE(view->displayDigitList[0], nine);
    EXPECT_EQ(nine->parent(), nullptr);
    EXPECT_EQ(pooled(Resolver::BattleTimeNumber9), 1u);
    EXPECT_THAT(digitXs(*view), ElementsAre(82, 93));
    const auto one = view->displayDigitList[0], zero = view->displayDigitList[1];

    // Something else on the layer shows whether a picture was taken off and put back on top.
    layer->addChild(platform::gpu::Sprite::create());
    // From 10 to 11 only the second digit differs. Had the first been taken off and added again,
    // it would now lie above the extra sprite and not at index 1, right over the label.
    view->callDisplayUpdate(11);
    EXPECT_EQ(view->displayDigitList[0], one);
    EXPECT_EQ(layer->getChildAt(1), one) << "the 1 stayed in place";
    EXPECT_NE(view->displayDigitList[1], zero);
    EXPECT_THAT(digitXs(*view), ElementsAre(82, 93));

    view->callDisplayUpdate(11);
    view->callDisplayUpdate(19);
    // A copy of the list, so it keeps the pictures of 19 while the view replaces its own.
    const auto before = view->displayDigitList;
    view->callDisplayUpdate(20);
    EXPECT_NE(view->displayDigitList[0], before[0]);
    EXPECT_NE(view->displayDigitList[1], before[1]);
    // The wider 2 in front moves the second digit from 93 to 95.
    EXPECT_THAT(digitXs(*view), ElementsAre(82, 95));
    // A new digit picture goes on top of the layer.
    EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), view->displayDigitList[1]);
    // The label, two digits and the extra sprite: no replaced picture was left behind.
    EXPECT_EQ(layer->numChildren(), 4);
}

TEST_F(TimeCountClipweaveViewTest, TheKillCountersPicturesGoBackToTheirPoolsWhenTheViewEnds) {
    auto view = start(TimeCountViewPattern::Kill);
    view->callDisplayUpdate(305);
    host.stop(view);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(pooled(Resolver::BattleKillCount), 1u);
    EXPECT_EQ(pooled(Resolver::BattleKillCountNumber3), 1u);
    // The 0 shown first went back to its pool and came out again as the middle digit of 305.
    EXPECT_EQ(pooled(Resolver::BattleKillCountNumber0), 1u);
    EXPECT_EQ(pooled(Resolver::BattleKillCountNumber5), 1u);
    // The kill pattern never took the time label, so none came back.
    EXPECT_EQ(pooled(Resolver::BattleTime), 0u);
}

TEST_F(TimeCountClipweaveViewTest, ANegativeValueIsRefused) {
    auto view = start(TimeCountViewPattern::Time);
    // Refused before anything changes: the digits still show the 0 from the start.
    EXPECT_THROW(view->callDisplayUpdate(-1), std::invalid_argument);
    EXPECT_THAT(view->lastNumberDigitList, ElementsAre(0));
}

}  // namespace
