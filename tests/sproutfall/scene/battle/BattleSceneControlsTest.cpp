// The battle scene's handling of the battle inputs: the touch state, the rifle shot inside the
// cone and the grenade throw on release, pause and resume with the start animation and the
// cut-in, the back key, quitting and the pause share.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "fakes/RecordingExtensionContext.h"
#include "fakes/RecordingStageSelectView.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/Reproduce.h"
#include "platform/random/MersenneTwister.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/extensions/Viral.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall::scene::battle;
using platform::geom::Point;
using sproutfall::scene::stageSelect::SelectStage;
using sproutfall::util::SeKind;
using ::testing::ElementsAre;

namespace {

// Screen y grows downward, so -kPi / 2 points straight up. Larger angles lean to the right: the
// pull to the left below must give more than -kPi / 2.
constexpr double kPi = std::numbers::pi;

// A battle whose release bullets are stand-ins: each one made is written down with its angle.
class ControlsScene : public BattleScene {
public:
    explicit ControlsScene(SelectStage::Index stage) : BattleScene(SelectStage::of(stage)) {}
    // One entry per factory call, in order: the kind, a space and the angle as realToText writes
    // it. Expectations must build their angle text with the same function, as whole strings are
    // compared.
    std::vector<std::string> made;
    // Not owned, and null until battle() sets it after the scene change. The bullets made below
    // keep reporting to it, so no shot may be fired before that.
    fakes::RecordingBattleView* view = nullptr;

protected:
    // Writes the angle down before the scene decides whether the bullet fits its list. A shot
    // refused for lack of room therefore still shows up in made, which the thirty-bullet test
    // relies on.
    std::shared_ptr<attack::Bullet> makePlayerBullet(double angle) override {
        made.push_back("laser " + lattix::util::realToText(angle));
        return std::make_shared<fakes::ProbeBullet>(view, "laser");
    }
    // The kind's own name is the prefix, so a throw reads "StunGrenade ..." and can't be mistaken
    // for the "laser ..." of the rifle.
    std::shared_ptr<attack::Bullet> makeFlickBullet(double angle, attack::FlickAttackKind::Index kind) override {
        made.push_back(attack::FlickAttackKind::of(kind).name() + " " + lattix::util::realToText(angle));
        return std::make_shared<fakes::ProbeBullet>(view, "grenade");
    }
};

class BattleSceneControlsTest : public fakes::BattleFixture {
protected:
    // The share test installs its own extension in a factory reached through static calls, which
    // would outlive the fixture. Restoring the defaults first keeps that extension out of the
    // tests that follow.
    void TearDown() override {
        sproutfall::extensions::ExtensionContextFactory::restoreDefaults();
        BattleFixture::TearDown();
    }
    // Makes the scene current, connects the view and returns with an empty trace, so a test's
    // expectations hold just what it caused itself. With playing false the start animation is left
    // running, for the tests about touches and pause during it.
    std::shared_ptr<ControlsScene> battle(SelectStage::Index stage = SelectStage::Stage1Scene, bool playing = true) {
        auto scene = std::make_shared<ControlsScene>(stage);
        top->logic->changeState(scene, LATTIX_POS);
        scene->view = &view();
        // Ends the start animation by hand instead of running its frames. While it runs drags are
        // dropped, so a test that aims needs it gone.
        if (playing) scene->removeStartAnime(scene->startAnime);
        view().clear();
        return scene;
    }
    // The live save data, not a copy. The grenade tests switch playerGrenadeEnabled on here before
    // they call battle(), so the scene is built with the grenade available.
    sproutfall::save::SaveDataVersion3& save() { return *top->globalStatus->saveData; }
    // The battle inputs as the battle view raises them, through Hook.
    void input(const lattix::util::EnumValue& value) { viewRoot->hook->viewInput(value, LATTIX_POS); }
    // A touch is a press followed by a drag at the same point. Tests that need the press alone
    // send mouseDown through input() themselves.
    void down(Point p) {
        input(BattleSceneInput::mouseDown(p));
        input(BattleSceneInput::mouseDrag(p));
    }
    void drag(Point p) { input(BattleSceneInput::mouseDrag(p)); }
    void up() { input(BattleSceneInput::of(BattleSceneInput::MouseUp)); }
    void press(BattleSceneInput::Index kind) { input(BattleSceneInput::of(kind)); }
    // Holds a touch in the aiming zone until the cone shows.
    void openCone() {
        // y 700 lies inside the aiming zone, which begins at 555, and seven frames are exactly
        // what the cone needs. scene_ must be set before the call. A failed ASSERT leaves this
        // helper but not the test that called it.
        down({240, 700});
        frames(7);
        ASSERT_TRUE(scene_->lineOfFire->visibleState);
    }
    // A running total for the whole test: view().clear() empties the view's trace but not the
    // recorded sounds. A second button press therefore expects 2, not 1.
    int plays(SeKind::Index kind) {
        int count = 0;
        for (const auto& p : runtime.recordedAudio().plays)
            if (p.name == SeKind::soundOf(SeKind::of(kind))) ++count;
        return count;
    }
    // The battle inputs of the record log, by name.
    std::vector<std::string> recordedInputs() {
        // The log also holds commands that are no battle input. An entry counts when its first
        // parameter is an enum value whose type is BattleSceneInput; isEnum() has to be asked
        // before asEnum().
        std::vector<std::string> out;
        for (const auto& entry : *top->reproduce->getRecordLog()->list) {
            const auto& command = entry->logway->param(0);
            if (command.isEnum() && command.asEnum().typeName() == BattleSceneInput::type().qualifiedName())
                out.push_back(command.asEnum().name());
        }
        return out;
    }
    // Set by the test itself from battle(). openCone() reads it, so it is null until then.
    std::shared_ptr<ControlsScene> scene_;
};

TEST_F(BattleSceneControlsTest, APressFromY555OnAimsAndOpensTheConeOnTheSeventhFrame) {
    scene_ = battle();
    // Just 0.1 above the zone. The aiming flag is decided by the press, so the drag down to 700
    // doesn't turn this touch into an aiming one, though it counts as a click.
    down({240, 554.9});
    drag({240, 700});
    // Well past the seven frames an aiming touch needs, so a cone that was merely late would be
    // noticed.
    frames(20);
    EXPECT_TRUE(scene_->mouseClick);
    EXPECT_FALSE(scene_->firstMouseClickPoint);
    EXPECT_FALSE(scene_->lineOfFire->visibleState) << "dragged down from above the zone";
    EXPECT_DOUBLE_EQ(scene_->lineOfFire->angle, -kPi / 2);
    up();
    frames(1);

    // The border itself belongs to the zone: 555 aims where 554.9 did not.
    down({300, 555});
    EXPECT_TRUE(scene_->firstMouseClickPoint);
    EXPECT_EQ(scene_->mousePoint.x, 300);
    drag({100, 700});
    EXPECT_EQ(scene_->mousePoint.x, 100);
    // Six frames and then one more pin the exact frame: the cone is still closed after the sixth
    // and open after the seventh. Moving the drag point in between doesn't matter, as the count
    // starts with the press.
    frames(6);
    EXPECT_FALSE(scene_->lineOfFire->visibleState);
    frames(1);
    EXPECT_TRUE(scene_->lineOfFire->visibleState);
    EXPECT_GT(scene_->lineOfFire->angle, -kPi / 2) << "pulled back to the left, aimed to the right";
    // A second press outside the zone leaves the aiming flag as it was.
    input(BattleSceneInput::mouseDown({240, 100}));
    EXPECT_TRUE(scene_->firstMouseClickPoint);
}

TEST_F(BattleSceneControlsTest, APressMakesATapBurstAndItsSoundAndArmsTheFlick) {
    save().villageStatus->playerGrenadeEnabled = true;
    scene_ = battle();
    // The icon stands 20 to the right of the point pressed below, at the same height.
    EXPECT_EQ(scene_->flickAttack->iconPoint.x, 260);
    EXPECT_EQ(scene_->flickAttack->iconPoint.y, 620);
    down({240, 620});
    EXPECT_EQ(scene_->tapEffectList.count, 1);
    EXPECT_EQ(plays(SeKind::Rifle02), 1);
    EXPECT_EQ(scene_->flickAttack->state.index(), attack::FlickState::Hold);
    // Twelve more presses on top of the first would make thirteen bursts, but the count stops at
    // ten. No frame runs in between, so none of them can end meanwhile.
    for (int i = 0; i < 12; ++i) input(BattleSceneInput::mouseDown({240, 620}));
    EXPECT_EQ(scene_->tapEffectList.count, 10) << "not made when ten are alive";
}

TEST_F(BattleSceneControlsTest, AReleaseFiresOneShotInsideTheConeAndStartsTheReload) {
    scene_ = battle();
    openCone();
    // Read before the release, because the release closes the cone and starts the reload.
    const double angle = scene_->lineOfFire->angle, spread = scene_->lineOfFire->aimingAngle;
    // A copy of the generator in its present state foretells the scene's next number without using
    // it up. It must be taken after the frames of openCone(), which could draw numbers of their
    // own.
    platform::random::MersenneTwister next = *scene_->mersenne;
    up();
    const double r = next.nextReal();
    // The draw r is spread evenly over the cone: 0 gives the left edge angle - spread, 0.5 the
    // middle, and 0.75 gives angle + spread / 2.
    EXPECT_THAT(scene_->made, ElementsAre("laser " + lattix::util::realToText(angle + spread * (2 * r - 1))));
    EXPECT_EQ(scene_->bulletList.count, 1);
    EXPECT_FALSE(scene_->lineOfFire->visibleState);
    EXPECT_FALSE(scene_->lineOfFire->playerBulletReloadState);
    EXPECT_FALSE(scene_->mouseClick);
    EXPECT_FALSE(scene_->firstMouseClickPoint);
    // Both generators have now moved one step for the shot, so their next numbers agree. A second
    // draw by the scene would put them out of step, and with them whatever is random later in the
    // battle.
    EXPECT_EQ(scene_->mersenne->nextInt(), next.nextInt()) << "one draw";

    // During the reload a release fires nothing and draws nothing.
    down({240, 700});
    // Fewer frames than the seven the cone takes to open, so this release comes without a cone.
    frames(3);
    // Copied afresh, so that the comparison covers the release alone.
    next = *scene_->mersenne;
    up();
    EXPECT_EQ(scene_->made.size(), 1u);
    EXPECT_EQ(scene_->mersenne->nextInt(), next.nextInt());
}

TEST_F(BattleSceneControlsTest, WithThirtyBulletsAliveTheShotIsDrawnButNotMade) {
    scene_ = battle();
    // Put in through createBullet() directly, past the factories, so made stays empty until the
    // real shot.
    for (int i = 0; i < 30; ++i) scene_->createBullet(std::make_shared<fakes::ProbeBullet>(&view(), "b"));
    openCone();
    platform::random::MersenneTwister next = *scene_->mersenne;
    // Steps the copy over the one number the shot will use. nextInt() moves it as far as the
    // nextReal() used for the angle does.
    next.nextInt();
    up();
    // The order behind this: the angle is drawn, the bullet is built, and then the full list turns
    // it away. Asking for room first would skip the draw and change the numbers that follow.
    EXPECT_EQ(scene_->made.size(), 1u) << "the factory was asked";
    EXPECT_EQ(scene_->bulletList.count, 30);
    EXPECT_FALSE(scene_->lineOfFire->playerBulletReloadState) << "the reload starts all the same";
    EXPECT_EQ(scene_->mersenne->nextInt(), next.nextInt()) << "the draw was made";
}

TEST_F(BattleSceneControlsTest, AnUpwardFlickFromThePlayerThrowsTheGrenadeOnceAndFiresNoShot) {
    save().villageStatus->playerGrenadeEnabled = true;
    scene_ = battle();
    openCone();
    up();
    // Forgets the entry, not the bullet: the rifle shot is still in bulletList and is counted
    // again below.
    scene_->made.clear();
    frames(20);  // the reload is over
    down({240, 620});
    frames(7);
    ASSERT_TRUE(scene_->lineOfFire->visibleState);
    // 40 straight up from the press at 620, hence the angle -kPi / 2 expected for the throw. The
    // cone is open too, so the release has both a flick and a shot to choose from.
    drag({240, 580});
    platform::random::MersenneTwister next = *scene_->mersenne;
    view().clear();
    up();
    EXPECT_THAT(scene_->made, ElementsAre("StunGrenade " + lattix::util::realToText(-kPi / 2)));
    // The earlier rifle shot and the grenade.
    EXPECT_EQ(scene_->bulletList.count, 2);
    EXPECT_EQ(scene_->mersenne->nextInt(), next.nextInt()) << "no draw for the rifle";
    EXPECT_FALSE(scene_->lineOfFire->visibleState);
    // Unlike a rifle shot, which leaves this false, a throw closes the cone and the rifle stays
    // ready.
    EXPECT_TRUE(scene_->lineOfFire->playerBulletReloadState) << "closed without a reload";
    EXPECT_TRUE(scene_->player->flickAttackFlag);
    EXPECT_EQ(scene_->flickAttack->flickAttackPossession, 0);
    EXPECT_THAT(view().trace(),
                ElementsAre("addBullet(grenade)", "callGrenadeIconVisible([object FlickAttack], false)"));
    EXPECT_TRUE(save().challengeList->firstGrenadeFlag);

    // The one grenade is gone: the same flick now fires the rifle if the cone shows.
    frames(5);
    down({240, 620});
    frames(7);
    drag({240, 580});
    up();
    ASSERT_EQ(scene_->made.size(), 2u);
    // rfind with position 0 tests for a prefix. Entry 0 is the grenade, and the rifle's exact
    // angle is of no interest here.
    EXPECT_EQ(scene_->made[1].rfind("laser", 0), 0u);
}

TEST_F(BattleSceneControlsTest, AfterTheEndAReleaseFiresNoShotButAThrowIsStillPossible) {
    save().villageStatus->playerGrenadeEnabled = true;
    scene_ = battle();
    scene_->callGameOver(system::GameOverKind::GameOver);
    down({240, 700});
    // Ten frames would open the cone in a running battle; after the end it stays closed, so the
    // release has nothing to fire.
    frames(10);
    EXPECT_FALSE(scene_->lineOfFire->visibleState);
    up();
    down({240, 620});
    drag({240, 500});
    up();
    // One entry for two releases: the first gave nothing, the flick of 120 upwards gave the
    // grenade.
    EXPECT_THAT(scene_->made, ElementsAre("StunGrenade " + lattix::util::realToText(-kPi / 2)));
}

TEST_F(BattleSceneControlsTest, TouchesAreIgnoredWhilePausedOrInACutInAndDragsAlsoInTheStartAnimation) {
    save().villageStatus->playerGrenadeEnabled = true;
    scene_ = battle(SelectStage::Stage1Scene, false);
    // The start animation takes the press in whole, but not the drag; its release only lets go.
    down({240, 620});
    EXPECT_TRUE(scene_->mouseClick);
    EXPECT_TRUE(scene_->firstMouseClickPoint);
    EXPECT_EQ(scene_->tapEffectList.count, 1);
    drag({240, 400});
    // Still the height of the press, not the 400 of the drag.
    EXPECT_EQ(scene_->mousePoint.y, 620);
    up();
    EXPECT_FALSE(scene_->mouseClick);
    EXPECT_FALSE(scene_->firstMouseClickPoint);
    EXPECT_EQ(scene_->flickAttack->state.index(), attack::FlickState::Hold) << "the flick was not asked";
    EXPECT_TRUE(scene_->made.empty());
    scene_->removeStartAnime(scene_->startAnime);

    // A touch held into the pause stays held until a release after resuming.
    down({240, 700});
    // The touch made just before is still down, so the release that follows falls into the pause
    // and is lost. That is why mouseClick stays true.
    press(BattleSceneInput::Pause);
    up();
    EXPECT_TRUE(scene_->mouseClick);
    input(BattleSceneInput::mouseDown({10, 10}));
    drag({20, 20});
    EXPECT_EQ(scene_->mousePoint.x, 240);
    // One burst from the start animation and one from the press before the pause; the press at 10,
    // 10 added none.
    EXPECT_EQ(scene_->tapEffectList.count, 2);
    press(BattleSceneInput::Resume);

    auto cutin = std::make_shared<fakes::StuckCutin>();
    // Sets up a cut-in by hand: the flag, the object and its place in the gear, which
    // removeCutinAnime() ends further down.
    scene_->cutinAnimeScene = true;
    scene_->cutinAnime = cutin;
    scene_->gear.addChild(cutin, LATTIX_POS);
    up();
    input(BattleSceneInput::mouseDown({30, 30}));
    drag({40, 40});
    EXPECT_TRUE(scene_->mouseClick);
    EXPECT_EQ(scene_->mousePoint.x, 240);
    EXPECT_EQ(scene_->tapEffectList.count, 2);
    // With the cut-in gone the next release is heard again and finally lets go of the touch held
    // since before the pause.
    scene_->removeCutinAnime(cutin);
    up();
    EXPECT_FALSE(scene_->mouseClick);
}

TEST_F(BattleSceneControlsTest, PauseEndsTheStartAnimationAndTheCutInAndResumeGoesOnAtOnce) {
    scene_ = battle(SelectStage::Stage1Scene, false);
    // Asked for while the start animation still runs, so the pause finds both and has to end both.
    scene_->enemyCutinAnime(enemy::EnemyClassKind::Tomato);
    view().clear();
    press(BattleSceneInput::Pause);
    // The animations go before the window appears. The flags checked next must fall with them, or
    // touches would still be treated as if an animation ran.
    EXPECT_THAT(view().trace(), ElementsAre("removeStartAnime([object BattleStartAnime])",
                                            "removeCutinAnime([object CutinAnime])", "changePauseWindowVisible(true)"));
    EXPECT_FALSE(scene_->isPlaying);
    EXPECT_FALSE(scene_->startAnimeScene);
    EXPECT_FALSE(scene_->cutinAnimeScene);
    EXPECT_EQ(plays(SeKind::Button01), 1);

    // Paused, the frame does nothing.
    down({240, 700});
    frames(10);
    EXPECT_FALSE(scene_->mouseClick);
    EXPECT_FALSE(scene_->lineOfFire->visibleState);
    view().clear();
    press(BattleSceneInput::Resume);
    // One call and no more: neither of the ended animations is brought back.
    EXPECT_THAT(view().trace(), ElementsAre("changePauseWindowVisible(false)"));
    EXPECT_TRUE(scene_->isPlaying);
    EXPECT_EQ(plays(SeKind::Button01), 2) << "the pause let the sound be asked again";
    // The press made during the pause was dropped, so the cone needs a new one and its seven
    // frames start from here.
    down({240, 700});
    frames(7);
    EXPECT_TRUE(scene_->lineOfFire->visibleState) << "the battle goes on at once";
}

TEST_F(BattleSceneControlsTest, TheBackKeyIsTakenAndPausesOnlyThroughTheRecordedPauseOfTheView) {
    scene_ = battle();
    // Sends a back key to the application and tells whether a listener claimed it by preventing
    // the default.
    auto backKey = [this] {
        platform::runtime::KeyboardEvent e(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(e);
        return e.defaultPrevented;
    };
    EXPECT_TRUE(backKey()) << "the platform never quits on it";
    EXPECT_TRUE(scene_->isPlaying) << "the scene does not pause by itself";
    EXPECT_THAT(view().trace(), ElementsAre());

    // The battle view turns the key into the recorded input.
    sproutfall::device::BackKeyAction viewsBackKey([this] { press(BattleSceneInput::Pause); });
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(scene_->isPlaying);
    // No removeStartAnime here, because battle() had already ended the start animation.
    EXPECT_THAT(view().trace(), ElementsAre("changePauseWindowVisible(true)"));
    // Two keys but one entry: the first, which the scene took alone, left nothing in the log. A
    // pause outside the log would be missing when a recorded battle is played again.
    EXPECT_THAT(recordedInputs(), ElementsAre("Pause"));
    // The callback captures this fixture, so it is disposed before the test ends.
    viewsBackKey.dispose();
}

TEST_F(BattleSceneControlsTest, QuittingLeadsToTheStageSelectAndForgetsTheKeptPicture) {
    // Gives the stage select a recording view of its own, as quitting makes that scene current.
    // Other kinds get nullptr.
    viewRoot->sceneFor =
        [](const lattix::util::EnumValue& kind) -> std::shared_ptr<sproutfall::context::ViewSceneOrder> {
        if (kind.index() != sproutfall::context::ViewSceneKind::StageSelect) return nullptr;
        return std::make_shared<fakes::RecordingStageSelectView>(std::make_shared<std::vector<std::string>>());
    };
    scene_ = battle();
    // Held apart from the scene, so that the same manager can be asked after the battle has been
    // left.
    auto shares = scene_->shareManager;
    scene_->captureScreenshot();
    // Without a picture here the last check would pass even if quitting forgot nothing.
    ASSERT_TRUE(shares->existImage());
    press(BattleSceneInput::Pause);
    press(BattleSceneInput::QuitGame);
    EXPECT_EQ(plays(SeKind::Button01), 2);
    EXPECT_NE(std::dynamic_pointer_cast<sproutfall::scene::stageSelect::StageSelectScene>(top->logic->currentScene()),
              nullptr);
    EXPECT_FALSE(shares->existImage()) << "the next battle cannot share this one's picture";
}

TEST_F(BattleSceneControlsTest, TheShareMessageNamesTheStage) {
    // Begins with the space that divides it from the head.
    const std::string tail = std::string(" ") + sproutfall::Resolver::TweetUrl + " #スプラウトフォール #ミレルーン";
    struct Case {
        SelectStage::Index stage;
        std::string head;
    };
    using sproutfall::mission::SelectStageUtil;
    // Names are looked up rather than written out, so renaming a stage doesn't break the test. The
    // endless stages have no number and name of this form and are spelled in full.
    auto name = [](SelectStage::Index s) { return SelectStageUtil::getStageName(SelectStage::of(s)); };
    const Case cases[] = {
        {SelectStage::Stage1Scene, "ステージ1「" + name(SelectStage::Stage1Scene) + "」攻略中"},
        {SelectStage::Stage7Scene, "ステージ7「" + name(SelectStage::Stage7Scene) + "」攻略中"},
        {SelectStage::Stage20Scene, "ステージ20「" + name(SelectStage::Stage20Scene) + "」攻略中"},
        {SelectStage::ExStage1Scene, "EXステージ1「" + name(SelectStage::ExStage1Scene) + "」攻略中"},
        {SelectStage::ExStage3Scene, "EXステージ3「" + name(SelectStage::ExStage3Scene) + "」攻略中"},
        {SelectStage::ExStage5Scene, "EXステージ5「" + name(SelectStage::ExStage5Scene) + "」攻略中"},
        {SelectStage::StageEndless, "「エンドレスステージ」攻略中"},
        {SelectStage::StageEndless2, "「エンドレスステージ2」攻略中"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleScene::pauseShareMessage(SelectStage::of(c.stage)), c.head + tail)
            << SelectStage::of(c.stage).name();
    // The fragment is 20 characters long, so finding it at size - 20 means the address ends with
    // it. If it were absent, find() would give npos and the check would fail.
    EXPECT_EQ(std::string(sproutfall::Resolver::TweetUrl).find("/product/sproutfall/"),
              std::string(sproutfall::Resolver::TweetUrl).size() - 20);
}

TEST_F(BattleSceneControlsTest, ThePauseShareCapturesOnlyWithoutAKeptPictureAndForgetsItAfterwards) {
    auto extension = std::make_shared<fakes::RecordingExtensionContext>();
    // The factory hands out the same object on each request, so the calls of both shares collect
    // in one list.
    sproutfall::extensions::ExtensionContextFactory::install(sproutfall::extensions::Viral::EXTENSION_ID,
                                                             [extension] { return extension; });
    scene_ = battle(SelectStage::Stage7Scene);
    scene_->devconfig->dummyShareScreenshot = false;
    press(BattleSceneInput::Pause);
    view().clear();
    press(BattleSceneInput::PauseShare);
    EXPECT_THAT(view().trace(), ElementsAre("captureScreenshot")) << "the window stays open";
    ASSERT_EQ(extension->calls.size(), 1u);
    EXPECT_EQ(extension->calls[0].operation, "Share");
    EXPECT_EQ(extension->calls[0].args.at(0).asText(),
              BattleScene::pauseShareMessage(SelectStage::of(SelectStage::Stage7Scene)));
    EXPECT_FALSE(scene_->shareManager->existImage());
    // The text goes together with the picture, so a later share can't pick up either.
    EXPECT_FALSE(scene_->shareManager->message.has_value());
    EXPECT_FALSE(scene_->isPlaying);

    // A picture kept by the boss's death is shared instead, and forgotten too.
    scene_->captureScreenshot();
    view().clear();
    press(BattleSceneInput::PauseShare);
    EXPECT_THAT(view().trace(), ElementsAre());
    // The total of both shares, while the empty trace above shows that this one took no new
    // picture.
    EXPECT_EQ(extension->calls.size(), 2u);
    EXPECT_FALSE(scene_->shareManager->existImage());
}

}  // namespace
