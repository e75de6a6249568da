// The normal battle's view scene on the real view root: its layer stack and HUD order, touches
// turned into battle inputs, the pause controls and their visibility, the screenshot, the shake,
// the entity layer's order, the frame-gap report, the result overlays and what its end leaves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/PixelProbe.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/system/TimeCount.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"

namespace {

using battle_view_test::BattleViewFixture;
using battle_view_test::InputProbeScene;
using platform::gpu::DisplayObject;
using platform::gpu::Image;
using platform::gpu::Sprite;
using sproutfall::scene::battle::BattleScene;
using sproutfall::scene::battle::BattleSceneClipweaveView;
using sproutfall::scene::battle::enemy::Enemy;
using sproutfall::scene::battle::enemy::EnemyClassKind;
using sproutfall::scene::battle::stage::EnemyPlan;
using sproutfall::scene::stageSelect::SelectStage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the view by the order and state of its display objects, by the pixels it draws and by the
// inputs it raises, which are gathered in `inputs` as text. Tests that need only the view take it
// from probeView, while those about a battle's own pieces enter a real stage. Adding something or
// changing its state often shows only after a step, which draws one frame. Touches also need three
// draws first, whereas the back key and the overlays' callbacks work at once. Because `inputs`
// keeps growing, a test clears it before it looks at the next action alone.
class BattleSceneClipweaveViewTest : public BattleViewFixture {
protected:
    // Not started: it stands where it is put.
    std::shared_ptr<Enemy> tomatoAt(double x, double y) {
        auto e = std::make_shared<Enemy>(std::make_shared<EnemyPlan>(EnemyClassKind::Tomato, 1, x, y, 0, 0, false));
        // The point is set by hand because the enemy's own start is never run here.
        e->point = {x, y};
        return e;
    }
    // Draws until touches count (the view takes them from its third draw on).
    void readyForTouches() { steps(3); }
    static bool samePicture(const platform::image::BitmapData& a, const platform::image::BitmapData& b) {
        // Sizes are compared first, so the loops below never read outside the second picture.
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
        return true;
    }
    // Bare pointers are enough to compare identity and order. They own nothing, so they hold only
    // while the container keeps its children.
    static std::vector<const DisplayObject*> childrenOf(const platform::gpu::DisplayObjectContainer& c) {
        std::vector<const DisplayObject*> out;
        for (const auto& child : c.children()) out.push_back(child.get());
        return out;
    }
};

TEST_F(BattleSceneClipweaveViewTest, TheLayersStackAsTheFieldThenTheCaptionsTheHudTheStartAnimationAndTheTaps) {
    auto v = probeView();
    ASSERT_TRUE(v);
    // Later children are drawn over earlier ones, so this order is also what covers what. The
    // matcher also fails on an extra or missing layer.
    EXPECT_THAT(childrenOf(*root->gameLayer),
                ElementsAre(v->shell.wiggleLayer.get(), v->shell.bonusLayer.get(), v->shell.comboLayer.get(),
                            v->shell.comboBonusLayer.get(), v->shell.uiLayer.get(), v->animeLayer.get(),
                            v->shell.tapLayer.get()));
    // The three ground pictures come first, so all that moves is drawn over stains and fallen
    // parts. Shadows lie below the bodies, and bombs above the wall but below the trees.
    EXPECT_THAT(
        childrenOf(*v->shell.wiggleLayer),
        ElementsAre(v->imageFixedBlood.get(), v->imageFixedShadow.get(), v->imageFixedParts.get(), v->shadowLayer.get(),
                    v->shell.enemyShadowLayer.get(), v->shell.entityLayer.get(), v->shell.flyingPartsLayer.get(),
                    v->shell.explosionLayer.get(), v->shell.wallLayer.get(), v->shell.bulletLayer.get(),
                    v->shell.rifleLayer.get(), v->shell.lineOfFireLayer.get(), v->shell.bombLayer.get(),
                    v->shell.treeLayer.get(), v->shell.eventLayer.get(), v->shell.sighterLayer.get()));
    // The field's own objects take no touches, so a finger on an enemy cannot be caught by that
    // enemy's picture.
    EXPECT_FALSE(v->shell.wiggleLayer->touchable());
    // The scenery: the wall and the two trees; the field is only stamped into the ground.
    ASSERT_EQ(v->shell.wallLayer->numChildren(), 1);
    EXPECT_EQ(at(*v->shell.wallLayer->getChildAt(0)), "0,545");
    ASSERT_EQ(v->shell.treeLayer->numChildren(), 2);
    EXPECT_EQ(at(*v->shell.treeLayer->getChildAt(0)), "0,645");
    EXPECT_EQ(at(*v->shell.treeLayer->getChildAt(1)), "361,626");
}

TEST_F(BattleSceneClipweaveViewTest, TheHudLayerHoldsRailPauseControlsTheBattlesViewsTheGaugeAndLastAnOverlay) {
    enterBattle(SelectStage::Stage1Scene);
    auto v = view();
    ASSERT_TRUE(v);
    // The scene is fetched for its boss gauge, which the test has to start by hand further down.
    auto scene = std::dynamic_pointer_cast<BattleScene>(top->logic->currentScene());
    const auto& ui = v->shell.uiLayer->children();
    // Rail halves, pause button, pause window, the counter's label and digit, the shot button and
    // the grenade icon, in the order the battle added them.
    ASSERT_EQ(ui.size(), 8u);
    EXPECT_EQ(ui[0], v->shell.shotButtonRailView->leftRail);
    EXPECT_EQ(ui[1], v->shell.shotButtonRailView->rightRail);
    EXPECT_EQ(ui[2], v->shell.pauseButton);
    EXPECT_EQ(ui[3], v->shell.pauseWindow);
    EXPECT_EQ(at(*ui[4]), "6,98");
    EXPECT_EQ(at(*ui[5]), "82,98");
    EXPECT_EQ(at(*ui[6]), "240,728");
    EXPECT_EQ(at(*ui[7]), "260,620");
    EXPECT_EQ(at(*v->shell.pauseButton), "424,92");

    // The gauge's sprite lands on top when a boss first starts it, an overlay above that.
    scene->bossGauge->bossGaugeStart(12);
    // Starting the gauge changes only its state. Its view puts the sprite on the layer at the next
    // draw, as the ninth child.
    step();
    ASSERT_EQ(v->shell.uiLayer->numChildren(), 9);
    EXPECT_EQ(v->shell.uiLayer->getChildAt(8), v->bossGaugeView->inner);
    v->displayGameClear(42, 100, 10, true);
    // The overlay is added at once, without a draw, and as the last child it covers the gauge and
    // the whole HUD.
    ASSERT_EQ(v->shell.uiLayer->numChildren(), 10);
    EXPECT_EQ(v->shell.uiLayer->getChildAt(9), v->gameResultWin->wrapper);
}

TEST_F(BattleSceneClipweaveViewTest, TouchesCountFromTheThirdDrawABeginningGivesDownThenDragAtTheSamePoint) {
    auto v = probeView();
    // This whole tap falls before the first draw and must leave nothing behind.
    tap(100, 100);
    step();
    down(120, 700);  // a touch that began before the third draw ...
    step();
    // Two draws are done and the finger is still down: the limit has not been reached, and the
    // beginning at (120, 700) is dropped for good.
    ASSERT_EQ(v->shell.frame, 2);
    EXPECT_THAT(*inputs, IsEmpty());
    step();
    move(130, 710);  // ... moves and ends after it: only its drag and its release count.
    up(130, 710);
    // There is no MouseDown here, so whoever receives these inputs must bear a drag and a release
    // without a beginning.
    EXPECT_THAT(*inputs, ElementsAre("BattleSceneInput.MouseDrag(130,710)", "BattleSceneInput.MouseUp"));
    inputs->clear();
    down(200.5, 650);
    move(210, 640);
    up(210, 640);
    // One beginning gives two inputs at the same point, so a touch that never moves still has one
    // drag.
    EXPECT_THAT(*inputs, ElementsAre("BattleSceneInput.MouseDown(200.5,650)", "BattleSceneInput.MouseDrag(200.5,650)",
                                     "BattleSceneInput.MouseDrag(210,640)", "BattleSceneInput.MouseUp"));
}

TEST_F(BattleSceneClipweaveViewTest, ATapOnThePauseButtonPausesBeforeTheReleaseOfTheSameTap) {
    auto v = probeView();
    readyForTouches();
    // The button's corner is at (424, 92), and half its size is added to hit its middle whatever
    // picture it uses.
    tap(424 + v->shell.pauseButton->width() / 2, 92 + v->shell.pauseButton->height() / 2);
    ASSERT_EQ(inputs->size(), 4u);
    // Only the first 28 characters are compared, up to the 4 that begins x, because the rest
    // depends on the button's size.
    EXPECT_EQ((*inputs)[0].substr(0, 28), "BattleSceneInput.MouseDown(4");
    EXPECT_EQ((*inputs)[2], "BattleSceneInput.Pause");
    EXPECT_EQ((*inputs)[3], "BattleSceneInput.MouseUp");
    // The button hides the tap layer by itself, before any refresh. The back key, tested further
    // down, does not.
    EXPECT_FALSE(v->shell.tapLayer->visible());
}

TEST_F(BattleSceneClipweaveViewTest, ThePauseWindowDimsTheContentsAreaAndItsButtonsRaiseQuitResumeAndShare) {
    // The area must be set before the view is made, since the dimming picture takes its place and
    // size from it.
    status().contentsArea = platform::geom::Rectangle{-40, 0, 560, 800};
    auto v = probeView();
    readyForTouches();
    const auto& window = v->shell.pauseWindow->children();
    ASSERT_EQ(window.size(), 5u);
    auto dim = std::dynamic_pointer_cast<Image>(window[0]);
    ASSERT_TRUE(dim);
    EXPECT_EQ(at(*dim), "-40,0");
    EXPECT_EQ(dim->width(), 560);
    EXPECT_EQ(dim->height(), 800);
    EXPECT_FALSE(dim->smoothing());
    EXPECT_EQ(at(*window[1]), "45,299");
    EXPECT_EQ(at(*window[2]), "113,447");
    EXPECT_EQ(at(*window[3]), "270,447");
    EXPECT_EQ(at(*window[4]), "175,543");
    EXPECT_FALSE(v->shell.pauseWindow->visible());

    step();
    // The same point is read before and after the window opens. It lies outside the window's own
    // pieces, so only the dimming can change it.
    const uint32_t field = runtime.picture()->getPixel32(20, 200);
    v->changePauseWindowVisible(true);
    step();
    // Black at 70 of 255 over the field.
    const uint32_t dimmed = runtime.picture()->getPixel32(20, 200);
    // Each colour channel keeps 185/255 of its value: 200 becomes about 145. The tolerance of 2
    // takes up rounding.
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(double((dimmed >> shift) & 0xFF), ((field >> shift) & 0xFF) * (255 - 70) / 255.0, 2) << shift;
    for (auto [button, input] :
         {std::pair{window[2], "BattleSceneInput.QuitGame"}, std::pair{window[3], "BattleSceneInput.Resume"},
          std::pair{window[4], "BattleSceneInput.PauseShare"}}) {
        // Cleared for each button, so an input raised by the one before cannot satisfy this check.
        inputs->clear();
        const auto b = button->getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
        // Only containment is asked for, because the same tap may raise mouse inputs as well.
        EXPECT_THAT(*inputs, ::testing::Contains(input)) << input;
    }
    // No shows the tap layer again before it resumes.
    EXPECT_TRUE(v->shell.tapLayer->visible());
}

TEST_F(BattleSceneClipweaveViewTest, ThePauseWindowAndTapLayerFollowTheTableOfPauseAndScreenshot) {
    auto v = probeView();
    struct Case {
        bool paused, omit, window, tapsAndButton;
    };
    // The second flag is false while a screenshot is being taken, and then everything is hidden
    // whether paused or not. While it is true, exactly one side shows: the window when paused, the
    // taps and the pause button when not.
    for (Case c : {Case{false, true, false, true}, Case{true, true, true, false}, Case{false, false, false, false},
                   Case{true, false, false, false}}) {
        v->changePauseWindowVisible(c.paused);
        v->changeOmitScreenShotVisible(c.omit);
        EXPECT_EQ(v->shell.pauseWindow->visible(), c.window) << c.paused << c.omit;
        EXPECT_EQ(v->shell.tapLayer->visible(), c.tapsAndButton) << c.paused << c.omit;
        EXPECT_EQ(v->shell.pauseButton->visible(), c.tapsAndButton) << c.paused << c.omit;
    }
}

TEST_F(BattleSceneClipweaveViewTest, TheBackKeyPausesAndLeavesTheTapLayerToTheRefresh) {
    auto v = probeView();
    platform::runtime::KeyboardEvent key(platform::runtime::KeyboardEvent::BACK);
    // No frame has been drawn yet, so the wait for the third draw holds for touches and not for
    // this key.
    runtime.application().dispatchEvent(key);
    // Marking the event as handled keeps the platform from carrying out its own back action.
    EXPECT_TRUE(key.defaultPrevented);
    EXPECT_THAT(*inputs, ElementsAre("BattleSceneInput.Pause"));
    // The key only raises the input. The layer hides when the pause comes back through
    // changePauseWindowVisible, as the next lines show.
    EXPECT_TRUE(v->shell.tapLayer->visible());
    v->changePauseWindowVisible(true);
    EXPECT_FALSE(v->shell.tapLayer->visible());
}

TEST_F(BattleSceneClipweaveViewTest, TheScreenshotLeavesOutThePauseControlsAndOverlaysAndPutsThemBack) {
    auto v = probeView();
    step();
    auto plain = v->captureScreenshot();
    // The 480 by 800 screen is scaled by 15/16: 480 becomes 450 and 800 becomes 750.
    ASSERT_EQ(plain->width(), 450);
    EXPECT_EQ(plain->height(), 750);
    v->changePauseWindowVisible(true);
    auto paused = v->captureScreenshot();
    // Taken while paused, it shows the field as an unpaused one would, without the pause button.
    EXPECT_TRUE(samePicture(*plain, *paused));
    EXPECT_TRUE(v->shell.pauseWindow->visible());
    // Putting back means the state of the pause and not plain visibility: the button was hidden
    // before the capture and has to stay so.
    EXPECT_FALSE(v->shell.pauseButton->visible());

    v->changePauseWindowVisible(false);
    v->displayGameClear(42, 100, 10, false);
    // A solid block of colour makes sure the overlay has something to show. Without it the test
    // could pass merely because the overlay was still blank.
    v->gameResultWin->wrapper->addChild(
        Image::create(platform::gpu::Texture::fromColor(runtime.rendra().device(), 200, 200, 0xFFFF00FF)));
    EXPECT_TRUE(samePicture(*v->captureScreenshot(), *plain));
    EXPECT_TRUE(v->gameResultWin->wrapper->visible());
}

TEST_F(BattleSceneClipweaveViewTest, TheShakeMovesOnlyTheFieldToAnAbsoluteOffsetThatStaysUntilTheNext) {
    auto v = probeView();
    v->screenShakesView({3, 4});
    steps(3);
    // Three frames have passed and the offset has neither faded nor grown, so ending a shake takes
    // another call with zero.
    EXPECT_EQ(at(*v->shell.wiggleLayer), "3,4");
    v->screenShakesView({1, 0.5});
    // Added to the earlier offset this would read 4,4.5.
    EXPECT_EQ(at(*v->shell.wiggleLayer), "1,0.5");
    // These six and the shaken layer are all the game layer's children, so the HUD and the taps
    // stay put while the field moves.
    for (const auto& l : {v->shell.bonusLayer, v->shell.comboLayer, v->shell.comboBonusLayer, v->shell.uiLayer,
                          v->animeLayer, v->shell.tapLayer})
        EXPECT_EQ(at(*l), "0,0");
}

TEST_F(BattleSceneClipweaveViewTest, TheEntityLayerIsOrderedByDrawnYEvenForBodiesLessThanAUnitApart) {
    auto v = probeView();
    // Added in an order that the sort has to turn round. The last two are 0.5 apart, so a
    // comparison that cut the difference to a whole number would take them for equal and leave
    // 100.7 first.
    auto far = tomatoAt(100, 300), nearer = tomatoAt(200, 100.7), nearest = tomatoAt(300, 100.2);
    for (const auto& e : {far, nearer, nearest}) v->addEnemy(e, e);
    // A body lifted by its height is drawn, and sorted, higher up.
    far->z = -250;
    step();
    const auto& order = v->shell.entityLayer->children();
    ASSERT_EQ(order.size(), 3u);
    // 300 - 250 = 50, so the body with the largest ground y is drawn at the very back.
    EXPECT_EQ(order[0]->y(), 50);
    EXPECT_EQ(order[1]->y(), 100.2);
    EXPECT_EQ(order[2]->y(), 100.7);
    // Equal ys keep the order they had.
    auto twin = tomatoAt(50, 100.2);
    v->addEnemy(twin, twin);
    step();
    // The sort must be stable. The twin was added last, so it comes after the one at x 300;
    // otherwise overlapping bodies could swap from frame to frame and flicker.
    EXPECT_EQ(v->shell.entityLayer->getChildAt(1)->x(), 300);
    EXPECT_EQ(v->shell.entityLayer->getChildAt(2)->x(), 50);
}

TEST_F(BattleSceneClipweaveViewTest, AFrameGapOver200MillisecondsIsReportedExceptAcrossAPause) {
    auto v = probeView();
    // Exactly 200 is still accepted; the report starts above it.
    step(200);
    EXPECT_THAT(*inputs, IsEmpty());
    step(201);
    EXPECT_THAT(*inputs, ElementsAre("BattleSceneInput.LowQuality"));
    step(250);
    EXPECT_EQ(inputs->size(), 2u) << "every slow frame says so";
    inputs->clear();
    v->changePauseWindowVisible(true);
    // This long gap falls inside the pause and raises nothing.
    step(5000);
    v->changePauseWindowVisible(false);
    // The first frame after the pause is just as long but only sets a new starting time. Measured
    // from the last frame, it would report the player's own pause as slowness.
    step(5000);
    EXPECT_THAT(*inputs, IsEmpty()) << "the first frame after a pause measures from itself";
    // Measuring goes on normally from the second frame after the pause.
    step(300);
    EXPECT_THAT(*inputs, ElementsAre("BattleSceneInput.LowQuality"));
}

TEST_F(BattleSceneClipweaveViewTest, EachResultOverlayHidesTheTapsTakesItsValuesAndItsButtonsRaiseTheirInputs) {
    auto v = probeView();
    // Distinct numbers are used so that two swapped arguments would show in the fields below.
    v->displayGameClear(42, 120, 30, true);
    EXPECT_FALSE(v->shell.tapLayer->visible());
    ASSERT_TRUE(v->gameResultWin);
    EXPECT_EQ(v->gameResultWin->clearTime, 42);
    EXPECT_EQ(v->gameResultWin->clearScore, 120);
    EXPECT_EQ(v->gameResultWin->bonusScore, 30);
    EXPECT_TRUE(v->gameResultWin->norm);
    // The callbacks are called directly, which tests what they raise without depending on where
    // the overlay's buttons stand or when they can be touched.
    v->gameResultWin->sureCallback();
    v->gameResultWin->twitCallBack();
    // Shown while the win overlay is still up: the view holds each kind in a field of its own, so
    // one does not replace another.
    v->displayGameOver(41, 56, 20, 10, true, "hint");
    EXPECT_EQ(v->gameResultLose->playScore, 20);
    EXPECT_EQ(v->gameResultLose->bonusScore, 10);
    EXPECT_EQ(v->gameResultLose->hint, "hint");
    v->gameResultLose->sureCallback();
    v->gameResultLose->twitCallBack();
    v->displayEndlessGameEnd(500, 77, 25);
    EXPECT_EQ(v->endlessGameEnd->endlessStageNowHunt, 77);
    v->endlessGameEnd->sureCallback();
    v->endlessGameEnd->twitCallBack();
    // The three endings raise inputs of their own types, so the receiver can tell which result was
    // answered. Nothing was cleared in between, hence six in order.
    EXPECT_THAT(
        *inputs,
        ElementsAre("GameClearSceneInput.ChangeStageSelectSceneButton", "GameClearSceneInput.TweetButton",
                    "GameOverSceneInput.ChangeStageSelectSceneButton", "GameOverSceneInput.TweetButton",
                    "EndlessGameEndSceneInput.ChangeStageSelectSceneButton", "EndlessGameEndSceneInput.TweetButton"));
}

TEST_F(BattleSceneClipweaveViewTest, ARemovedOverlayIsForgottenSoTheRefreshReachesOnlyOverlaysShown) {
    auto v = probeView();
    v->displayGameOver(0, 0, 0, 0, false, "");
    // Both are held here because the view drops its own reference on removal, and the state they
    // are left in is checked afterwards.
    auto overlay = v->gameResultLose;
    auto wrapper = overlay->wrapper;
    v->removeGameOver();
    EXPECT_FALSE(v->gameResultLose);
    // Forgetting the overlay is not enough. Its gear must be disposed as well, and its wrapper
    // taken off the layer.
    EXPECT_EQ(overlay->gear.phase(), lattix::core::GearPhase::Dispose);
    EXPECT_FALSE(wrapper->parent());
    // A screenshot afterwards touches no removed overlay, and updates after the remove do nothing.
    v->captureScreenshot();
    // The field is null by now, so both calls must accept an overlay that is not there, and a
    // second removal must do no harm.
    v->updateGameOver();
    v->removeGameOver();
}

TEST_F(BattleSceneClipweaveViewTest, InputsStayLiveUnderTheResultOverlays) {
    auto v = probeView();
    readyForTouches();
    v->displayEndlessGameEnd(1, 2, 3);
    tap(240, 300);
    platform::runtime::KeyboardEvent key(platform::runtime::KeyboardEvent::BACK);
    runtime.application().dispatchEvent(key);
    // The view holds nothing back once a result is shown, so the receiver has to cope with touches
    // and a pause after the battle's end.
    EXPECT_THAT(*inputs, ElementsAre("BattleSceneInput.MouseDown(240,300)", "BattleSceneInput.MouseDrag(240,300)",
                                     "BattleSceneInput.MouseUp", "BattleSceneInput.Pause"));
}

TEST_F(BattleSceneClipweaveViewTest, ItsEndGivesTheViewsDisplaysBackBeforeTheLayersGoAndEmptiesTheGameLayer) {
    auto v = probeView();
    auto enemy = tomatoAt(100, 300);
    v->addEnemy(enemy, enemy);
    auto bomb = std::make_shared<sproutfall::scene::battle::enemy::EnemyBomb>(enemy);
    v->addSubEnemy(bomb, bomb);
    auto gauge = std::make_shared<sproutfall::scene::battle::ui::BossGauge>();
    gauge->flag = true;
    v->addBossGauge(gauge, gauge);
    step();
    auto enemyView =
        std::dynamic_pointer_cast<sproutfall::scene::battle::enemy::EnemyClipweaveView>(v->enemies.find(enemy));
    ASSERT_TRUE(enemyView);
    // These references keep the displays alive past their view, so that parent and disposal can be
    // read at each stage of the end.
    std::vector<std::shared_ptr<DisplayObject>> pooled = {enemyView->enemyDisplay, enemyView->shadowDisplay,
                                                          v->bossGaugeView->bossGaugeFrameDisplay,
                                                          v->bossGaugeView->bossGaugeDisplay};
    std::vector<std::shared_ptr<DisplayObject>> rail = {v->shell.shotButtonRailView->leftRail,
                                                        v->shell.shotButtonRailView->rightRail};
    auto& builder = *v->shell.gpuOperator;

    // The first step of the end: the pooled displays are back in their pools, off their layers and
    // whole; the rail's halves, never pooled, are destroyed by their own view.
    v->endViews();
    for (const auto& d : pooled) {
        EXPECT_FALSE(d->parent());
        EXPECT_FALSE(d->isDisposed());
    }
    for (const auto& d : rail) {
        EXPECT_FALSE(d->parent());
        EXPECT_TRUE(d->isDisposed());
    }
    // Enemy and bomb draw their shadows from the same pool, so one each makes two. A count of one
    // would mean that one view kept its own.
    EXPECT_EQ(builder.pool->at(sproutfall::Resolver::Shadow).size(), 2u)
        << "the enemy's and the bomb's shadows wait in the pool";
    EXPECT_EQ(v->shell.entityLayer->numChildren(), 0);
    EXPECT_EQ(v->shell.bombLayer->numChildren(), 0);

    // The rest of the end destroys the layers, now without them, then whatever the pools hold.
    enterBattle(SelectStage::Stage2Scene);
    // Lying in a pool is no lasting home: at the full end even displays that nobody uses are
    // destroyed, so none may be carried into the next battle.
    for (const auto& d : pooled) EXPECT_TRUE(d->isDisposed());
}

TEST_F(BattleSceneClipweaveViewTest, ABattleEndsWithItsViewAndTheGameLayerIsLeftEmpty) {
    enterBattle(SelectStage::Stage1Scene);
    // A weak reference, because a strong one would itself keep the old view alive and make the
    // check below fail.
    std::weak_ptr<BattleSceneClipweaveView> battleView = view();
    steps(2);
    top->logic->changeState(std::make_shared<InputProbeScene>(inputs), LATTIX_POS);
    // The change of state is only asked for above; a frame has to run before the old scene has
    // gone and the new view stands.
    step();
    // Expired means that no listener, callback or layer still holds the old view.
    EXPECT_TRUE(battleView.expired());
    ASSERT_TRUE(view());
    // Only the new battle view's own layers stand on the game layer.
    EXPECT_EQ(root->gameLayer->numChildren(), 7);
}

}  // namespace
