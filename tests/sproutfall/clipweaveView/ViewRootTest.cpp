// The view root on the fake runtime: GPU start-up and upload, the fit of the game layer, the
// phases in which view scenes may raise inputs, activation and recovery from a lost context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fakes/ScriptedHttpRequestService.h"
#include "fakes/ShellFixture.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/LogPart.h"
#include "lattix/reproduce/Reproduce.h"
#include "platform/runtime/Runtime.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/clipweaveView/ClipweaveViewRendraInitialize.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/util/PlatformContext.h"

using namespace sproutfall;
using clipweaveView::ClipweaveView;
using clipweaveView::ClipweaveViewRendraInitialize;
using ::testing::ElementsAre;

namespace {

// Tests call start() themselves, so that they can change config first, as the deactivation test
// does with ignoreDeactive. Until then view is null.
class ViewRootTest : public fakes::ShellFixture {
protected:
    // The sign-up's request is left unanswered, so that the start-up view stays as the view root
    // left it and no logo comes onto the game layer.
    void start() {
        // The scripted service has to be in config before the tree starts, or the sign-up could be
        // answered and move the scenes on under the tests.
        config->httpRequestService = [] { return std::make_shared<fakes::ScriptedHttpRequestService>(); };
        startTree();
        view = std::dynamic_pointer_cast<ClipweaveView>(top->view);
    }
    void step() {
        // The integer division gives a gap of 33, which keeps the steps close to the 30 frames per
        // second the tests expect of frameRate().
        runtime.gap(1000 / 30);
        runtime.frame();
    }
    std::vector<std::string> atlases() {
        std::vector<std::string> names;
        auto& builder = view->generalContainer->gpuOperator;
        // The names are probed in this fixed order, so the result tells which sets are present,
        // not which arrived first. While there is no operator yet, the list is empty.
        for (const char* set : {"Level0", "Level1"})
            if (builder && builder->manager.getTextureAtlas(set)) names.push_back(set);
        return names;
    }
    // Every logged input's way and command, from entry `from` on.
    std::vector<std::string> logged(size_t from = 0) {
        std::vector<std::string> out;
        auto& list = *top->reproduce->getRecordLog()->list;
        // The text is cut to 60 characters, so an exact comparison works only for entries no
        // longer than that, such as "Instant(Activate)".
        for (size_t i = from; i < list.size(); ++i) out.push_back(list[i]->logway->toString().substr(0, 60));
        return out;
    }

    std::shared_ptr<ClipweaveView> view;
};

TEST(GameLayerFitTest, ScaleAndContentsAreaByViewport) {
    struct Row {
        double w, h;
        std::optional<double> scaleX, scaleY;
        double x;
        platform::geom::Rectangle area;
    };
    // Each row sets one scale and leaves the other empty. A 600 by 800 viewport is wider than 480
    // by 800: the scale is 480 / 600 = 0.8, the surplus on one side is (600 - 480) / 2 = 60, which
    // gives the area's x of -60, and 60 * 0.8 = 48 is the layer's x. At 450 by 800 the scale is
    // 450 / 480 = 0.9375, and the area keeps the width 480 and grows to 480 / 0.5625, about 853.3.
    const std::vector<Row> table = {
        {600, 800, 0.8, std::nullopt, 48, {-60, 0, 600, 800}},
        {450, 800, std::nullopt, 0.9375, 0, {0, 0, 480, 480 / 0.5625}},
        {480, 800, std::nullopt, 1.0, 0, {0, 0, 480, 800}},
    };
    for (const Row& r : table) {
        auto fit = ClipweaveViewRendraInitialize::fitFor(r.w, r.h);
        EXPECT_EQ(fit.scaleX.has_value(), r.scaleX.has_value()) << r.w;
        if (r.scaleX) {
            EXPECT_DOUBLE_EQ(*fit.scaleX, *r.scaleX);
        }
        if (r.scaleY) {
            EXPECT_DOUBLE_EQ(*fit.scaleY, *r.scaleY);
        }
        EXPECT_DOUBLE_EQ(fit.x, r.x);
        EXPECT_DOUBLE_EQ(fit.contentsArea.x, r.area.x);
        EXPECT_DOUBLE_EQ(fit.contentsArea.width, r.area.width);
        // That height has no exact binary value, so the last bits may depend on the order of the
        // calculation; hence a tolerance here.
        EXPECT_NEAR(fit.contentsArea.height, r.area.height, 1e-9);
    }
}

TEST_F(ViewRootTest, AssetSetsUploadOnePerFrameLevel1FirstThenTheLogicRecovers) {
    start();
    runtime.gap(1);  // the engine's context and root events
    std::vector<std::vector<std::string>> perFrame;
    for (int i = 0; i < 6; ++i) {
        // The sets are read straight after the frame and before the next gap, so perFrame[i] is
        // the state at the end of frame i: nothing in the first two, Level1 in the third, both
        // from the fourth on.
        runtime.frame();
        perFrame.push_back(atlases());
        runtime.gap(1000 / 30);
    }
    using V = std::vector<std::string>;
    EXPECT_THAT(perFrame, ElementsAre(V{}, V{}, V{"Level1"}, V{"Level0", "Level1"}, V{"Level0", "Level1"},
                                      V{"Level0", "Level1"}));
    EXPECT_FALSE(top->logic->context3dUpdateLock);
    EXPECT_EQ(view->rendraInitialize, nullptr);
    // Every start-up node but the current one was removed; the cover went with the upload.
    EXPECT_EQ(view->gameLayer->numChildren(), 0);
    EXPECT_EQ(top->logic->currentScene()->toString(), "[object SignupScene]");
    auto entries = logged();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Async(Context3DRecover)"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Instant(Context3DLost)"), 2);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(top->globalStatus->contentsArea);
    EXPECT_EQ(top->globalStatus->contentsArea->height, 800);
    EXPECT_EQ(top->globalStatus->screenWidth, 480);
}

// A view scene that tries to raise an instant and an asynchronous input from each of its lists.
class RaisingScene : public clipweaveView::ClipweaveViewScene {
public:
    RaisingScene() {
        for (auto [list, name] :
             {std::pair{&asyncUpdateDispatcher, "AsyncUpdate"}, std::pair{&updateDispatcher, "Update"},
              std::pair{&inputUpdateDispatcher, "InputUpdate"}, std::pair{&drawDispatcher, "Draw"}})
            (*list)->add([this, n = std::string(name)] { attempt(n); }, LATTIX_POS);
    }
    void attempt(const std::string& list) {
        // Only the first call from a list counts, so later frames neither raise more inputs nor
        // overwrite the result.
        if (done.count(list)) return;
        done.insert(list);
        // A refusal shows itself as an exception. It is caught here, so that it does not escape
        // into the frame and keep the other lists from being tried.
        auto tryRaise = [&](bool async) {
            try {
                if (async)
                    hook->viewComplete(context::CommonInput::of(context::CommonInput::Context3DRecover), LATTIX_POS);
                else
                    hook->viewInput(context::CommonInput::of(context::CommonInput::FirstTapAfterActivate), LATTIX_POS);
                return "allowed";
            } catch (const std::exception&) {
                return "refused";
            }
        };
        // The instant input gets a statement of its own because the operands of + may be evaluated
        // in either order; this way it always goes before the asynchronous one.
        const std::string instant = tryRaise(false);
        results[list] = instant + "/" + tryRaise(true);
    }
    std::set<std::string> done;
    std::map<std::string, std::string> results;
};

TEST_F(ViewRootTest, WhichListsMayRaiseInputs) {
    start();
    auto scene = std::make_shared<RaisingScene>();
    view->changeState(scene, LATTIX_POS);
    step();
    // A list that never ran would give an empty string through operator[], so these comparisons
    // also prove that all four lists ran in the single step.
    EXPECT_EQ(scene->results["AsyncUpdate"], "allowed/allowed");
    EXPECT_EQ(scene->results["InputUpdate"], "allowed/refused");
    EXPECT_EQ(scene->results["Update"], "refused/refused");
    EXPECT_EQ(scene->results["Draw"], "refused/refused");
}

TEST_F(ViewRootTest, TwoActivationsThenOneTapGiveOneFirstTap) {
    start();
    // Six frames are enough for the upload, which is complete after the fourth, so no start-up
    // input falls behind the mark taken next.
    for (int i = 0; i < 6; ++i) step();
    const size_t before = top->reproduce->getRecordLog()->list->size();
    platform::runtime::Event activate(platform::runtime::Runtime::ACTIVATE);
    runtime.application().dispatchEvent(activate);
    platform::runtime::Event again(platform::runtime::Runtime::ACTIVATE);
    runtime.application().dispatchEvent(again);
    runtime.classicStage().pointerDown(100, 100);
    runtime.classicStage().pointerUp(100, 100);
    // This second press must add nothing to the log: the first one has used up the activation,
    // however many activations came before it.
    runtime.classicStage().pointerDown(120, 100);
    EXPECT_THAT(logged(before),
                ElementsAre("Instant(Activate)", "Instant(Activate)", "Instant(FirstTapAfterActivate)"));
    EXPECT_EQ(runtime.frameRate(), 30);
}

TEST_F(ViewRootTest, DeactivationIsIgnoredWhenTheSwitchSaysSo) {
    config->ignoreDeactive = true;
    start();
    const size_t before = top->reproduce->getRecordLog()->list->size();
    platform::runtime::Event deactivate(platform::runtime::Runtime::DEACTIVATE);
    runtime.application().dispatchEvent(deactivate);
    // The event must leave no entry at all, and the frame rate must stay where it was.
    EXPECT_TRUE(logged(before).empty());
    EXPECT_EQ(runtime.frameRate(), 30);
}

TEST_F(ViewRootTest, ContextLossAfterTheUploadRecoversWithTheSamePicture) {
    start();
    for (int i = 0; i < 8; ++i) step();
    ASSERT_FALSE(top->logic->context3dUpdateLock);
    // Something built from the uploaded sets stands on the game layer.
    auto shown = view->generalContainer->gpuOperator->create(Resolver::Background);
    view->gameLayer->addChild(shown);
    step();
    auto before = runtime.picture();
    if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES"))
        before->savePng(std::string(dir) + "/view-before-loss.png");
    // Counts the pixels that are not black, alpha left aside, on a grid of every eighth row and
    // column. Without this check two blank pictures would pass the comparison at the end.
    int lit = 0;
    for (int y = 0; y < before->height(); y += 8)
        for (int x = 0; x < before->width(); x += 8)
            if ((before->getPixel32(x, y) & 0xFFFFFF) != 0) ++lit;
    EXPECT_GT(lit, 100);
    runtime.rendra().simulateContextLoss();
    // The recovery needs several frames, since the sets have to be uploaded again before the lock
    // opens.
    for (int i = 0; i < 8; ++i) step();
    EXPECT_FALSE(top->logic->context3dUpdateLock);
    EXPECT_THAT(atlases(), ElementsAre("Level0", "Level1"));
    auto after = runtime.picture();
    ASSERT_EQ(before->width(), after->width());
    // Every fourth pixel in both directions is compared, alpha included, and not one may differ.
    int differing = 0;
    for (int y = 0; y < before->height(); y += 4)
        for (int x = 0; x < before->width(); x += 4)
            if (before->getPixel32(x, y) != after->getPixel32(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
