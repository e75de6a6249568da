// The tutorial battle on the fake runtime against the recording battle view: its set-up, the wait
// before the first step, the touches, the five steps with their pages, markers and scarecrows,
// the hit pass, the pause and the hand-over to the tutorial's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "fakes/BattleFixture.h"
#include "fakes/RecordingStageSelectView.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageInfoImpl.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"
#include "sproutfall/scene/gameResult/TutorialEndScene.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall::scene::battle;
using effect::TutorialEffect;
using effect::TutorialEffectKind;
using platform::geom::Point;
using sproutfall::util::BattleConstant;
using sproutfall::util::SeKind;
using stage::TutorialProcessKind;
using ::testing::ElementsAre;

namespace {

// Each test moves the battle with two tools: inputs queued in pending, and frames() to run the
// frames that deliver them. Nothing queued has any effect until a frame runs, so a press or
// release is followed by frames() before its result is read. The helpers build on this:
// toShotRifle() brings the process to its second step, and shootAt() plays a whole aim and shot.
class BattleTutorialSceneTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, and the hook then feeds viewRoot on the input update. The
        // queue is emptied whole each time, so everything queued between two frames arrives in one
        // update, in the order it was queued.
        BattleFixture::SetUp();
        onInputUpdate = [this] {
            while (!pending.empty()) {
                // Copied and taken off before it is delivered, so the queue is already consistent
                // if handling the input queues another.
                auto input = pending.front();
                pending.pop_front();
                viewRoot->hook->viewInput(input, LATTIX_POS);
            }
        };
    }
    // May be called more than once in a test: the loops over cases start a new tutorial on the
    // same runtime and top each time. What those keep, such as the sounds played, carries over
    // from one case to the next, and so would any input still queued.
    std::shared_ptr<BattleTutorialScene> startTutorial() {
        scene = std::make_shared<BattleTutorialScene>();
        top->logic->changeState(scene, LATTIX_POS);
        return scene;
    }
    // The inputs arrive in the next frame's input update, as the view raises them.
    void press(Point at) {
        // The press and the drag to the same point land in the same update, the press first, so a
        // single frame is enough for the battle to have both.
        pending.push_back(BattleSceneInput::mouseDown(at));
        pending.push_back(BattleSceneInput::mouseDrag(at));
    }
    void release() { pending.push_back(BattleSceneInput::of(BattleSceneInput::MouseUp)); }
    void raise(BattleSceneInput::Index input) { pending.push_back(BattleSceneInput::of(input)); }
    stage::TutorialProcess& process() { return *scene->tutorialProcess; }
    TutorialProcessKind::Index kind() { return process().kind; }
    // Counts from the start of the runtime's record, which is not reset between scenes, so tests
    // compare with a count taken earlier. Plays are matched by sound name: two kinds that share a
    // sound would be counted together.
    int plays(SeKind::Index kind) {
        int n = 0;
        for (const auto& play : runtime.recordedAudio().plays) n += play.name == SeKind::soundOf(SeKind::of(kind));
        return n;
    }
    // Returns a copy that shares ownership, so a test can run frames while it walks the result,
    // even if elements leave the list meanwhile.
    std::vector<std::shared_ptr<effect::EffectObject>> listed(
        sproutfall::context::LoopVector<effect::EffectObject>& l) {
        std::vector<std::shared_ptr<effect::EffectObject>> out;
        l.loop([&out](const std::shared_ptr<effect::EffectObject>& e) { out.push_back(e); });
        return out;
    }
    std::vector<std::shared_ptr<enemy::TutorialEnemy>> scarecrows() {
        std::vector<std::shared_ptr<enemy::TutorialEnemy>> out;
        scene->tutorialEnemyList.loop([&out](const std::shared_ptr<enemy::TutorialEnemy>& e) { out.push_back(e); });
        return out;
    }
    // Frames until the step changes; fails after a limit.
    int framesUntil(TutorialProcessKind::Index step, int limit = 400) {
        // The frame is run before the check, so the result is at least 1 and counts the frame in
        // which the change is first seen. A step that is already current is found after one frame,
        // not zero.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (kind() == step) return n;
        }
        ADD_FAILURE() << "the step never came";
        return -1;
    }
    // The first step over: a press held in the aim zone until the cone has narrowed.
    void toShotRifle() {
        frames(stage::TutorialProcess::START_WAIT + 1);
        press({240, 700});
        // The press is still held on return, so the caller has to release it. A failed ASSERT here
        // leaves this helper but not the test that called it, which then goes on and checks the
        // step itself where it matters.
        ASSERT_EQ(framesUntil(TutorialProcessKind::ShotRifle), 52);
    }
    // Pulls the aim away from the point, holds it until the cone has closed on it and lets go:
    // one shot straight at it. Returns the frames it took.
    int shootAt(Point target) {
        // The press goes 100 from the player on the far side from the target, because the shot
        // flies opposite to the pull. With the player at (240, 600) and a target at (240, 250), d
        // is 350, the press lands at (240, 700) and the wanted angle is -pi/2, straight up. The
        // target must not be the player's own point, as d is a divisor.
        const Point& p = BattleConstant::PLAYER_POINT;
        const double d = std::hypot(target.x - p.x, target.y - p.y);
        press({p.x - 100 * (target.x - p.x) / d, p.y - 100 * (target.y - p.y) / d});
        const double want = std::atan2(target.y - p.y, target.x - p.x);
        for (int n = 1; n <= 300; ++n) {
            frames(1);
            const auto& aim = *scene->lineOfFire;
            // All three must hold before letting go: a hidden cone fires nothing, an open one
            // could send the shot off the line, and the aim may still be turning towards the
            // wanted angle. The spread is compared with exactly 0, which it reaches when fully
            // closed.
            if (aim.visibleState && aim.aimingAngle == 0 && std::fabs(aim.angle - want) < 1e-4) {
                release();
                frames(1);
                // The n frames of aiming plus the one that delivers the release, by whose end the
                // shot has struck.
                return n + 1;
            }
        }
        ADD_FAILURE() << "the aim never closed";
        return -1;
    }

    std::shared_ptr<BattleTutorialScene> scene;
    // Inputs waiting for the next input update, oldest first.
    std::deque<lattix::util::EnumValue> pending;
};

// The names of the gear's children in the order they were added, so a test can check the order of
// set-up as well as what was made.
std::vector<std::string> childrenOf(lattix::core::GearHolderImpl& holder) {
    std::vector<std::string> names;
    for (const auto& child : holder.gear.children()) names.push_back(child->toString());
    return names;
}

TEST_F(BattleTutorialSceneTest, SetUpAsksForTheTutorialViewAndMakesTheReducedBattleInOrder) {
    startTutorial();
    EXPECT_THAT(viewRoot->trace, ::testing::Contains("changeScene(BattleTutorialScene)"));
    EXPECT_THAT(view().trace(), ElementsAre("addLineOfFire([object LineOfFire])", "addShotButton([object ShotButton])",
                                            "addPlayer([object Player])"));
    EXPECT_THAT(childrenOf(*scene), ElementsAre("[object TutorialProcess]", "[object GameOverClass]",
                                                "[object LineOfFire]", "[object ShotButton]", "[object Player]"));
    EXPECT_TRUE(scene->isPlaying);
    EXPECT_TRUE(scene->tutorialFlag);
    // These lengths are capacities, not the number of elements held, which is count: the marker
    // list is 50 long although the first step puts three markers in it.
    EXPECT_EQ(scene->effectList.length, 400);
    EXPECT_EQ(scene->tutorialEffectList.length, 50);
    EXPECT_EQ(scene->tapEffectList.length, 10);
    EXPECT_EQ(scene->bulletList.length, 30);
    EXPECT_EQ(scene->tutorialEnemyList.length, 10);
    EXPECT_EQ(process().wait, 15);
}

TEST_F(BattleTutorialSceneTest, TheFirstStepRunsOnFrameSixteenWithPageARingAtTheShotButtonAndTheCountDownHidden) {
    startTutorial();
    view().clear();
    // Fifteen frames use up the wait and the step is still No; the sixteenth starts the first step
    // and makes its markers within that same frame.
    frames(15);
    EXPECT_EQ(kind(), TutorialProcessKind::No);
    EXPECT_TRUE(view().traceOf({"addTutorialEffect"}).empty());
    frames(1);
    EXPECT_EQ(kind(), TutorialProcessKind::FocusAttention);
    EXPECT_THAT(view().traceOf({"addTutorialEffect"}),
                ElementsAre("addTutorialEffect([object TutorialEffect])", "addTutorialEffect([object TutorialEffect])",
                            "addTutorialEffect([object TutorialEffect])"));
    struct Case {
        std::shared_ptr<TutorialEffect> marker;
        TutorialEffectKind::Index kind;
        Point at;
        double size;
        const char* section;
        bool visible;
        // Frames it has played by now: the page's one-frame section stands still.
        int played;
    };
    const Point button = scene->shotButtonPoint;
    // The count-down has played one frame although it is hidden, so hiding a marker does not stop
    // its animation.
    for (const Case& c :
         {Case{process().tutorialEffectAccount, TutorialEffectKind::Account, {240, 150}, 100, "accountA", true, 0},
          Case{process().tutorialEffectCircleButton, TutorialEffectKind::CircleButton, button, 90, "circle", true, 1},
          Case{process().tutorialEffectCount, TutorialEffectKind::Count, {210, 570}, 100, "count", false, 1}}) {
        ASSERT_TRUE(c.marker);
        EXPECT_EQ(c.marker->tutorialKind, c.kind);
        EXPECT_EQ(c.marker->point.x, c.at.x) << c.section;
        EXPECT_EQ(c.marker->point.y, c.at.y) << c.section;
        EXPECT_EQ(c.marker->size, c.size) << c.section;
        EXPECT_EQ(c.marker->anime, c.section);
        EXPECT_EQ(c.marker->visible, c.visible) << c.section;
        // Made before the markers' updates of the same frame.
        EXPECT_EQ(c.marker->getCurrentFrame(),
                  c.marker->logicClip->playhead.fetchSectionStartFrame(c.section) + c.played);
    }
    // The ring's place is compared with the scene's own button point; this makes sure that point
    // was set and the two did not merely agree on zero.
    EXPECT_NE(button.x, 0);
}

TEST_F(BattleTutorialSceneTest, PressesBeforeTheFirstStepMakeNoBurstNoSoundAndNoAimAndTheirReleaseFiresNothing) {
    startTutorial();
    press({240, 700});
    // The press arrives in frame 1 and the release in frame 15, the last before the first step, so
    // both fall inside the wait.
    frames(14);
    release();
    frames(1);
    EXPECT_EQ(kind(), TutorialProcessKind::No);
    EXPECT_FALSE(scene->mouseClick);
    EXPECT_FALSE(scene->lineOfFire->visibleState);
    EXPECT_EQ(scene->tapEffectList.count, 0);
    EXPECT_EQ(scene->bulletList.count, 0);
    EXPECT_EQ(plays(SeKind::Rifle02), 0);
    EXPECT_TRUE(view().traceOf({"addTapEffect", "addBullet"}).empty());
}

TEST_F(BattleTutorialSceneTest, LaterAnyPressBurstsAndSoundsButOnlyOneInTheAimZoneAimsHidesTheRingAndCountsDown) {
    struct Case {
        double y;
        bool aims;
    };
    // The aim zone's upper edge belongs to it: y 555 aims, while 554.9 just above it does not.
    for (const Case& c : {Case{555, true}, Case{554.9, false}, Case{300, false}}) {
        SCOPED_TRACE(c.y);
        startTutorial();
        frames(16);
        // The audio record runs on through all three cases, so each measures its own increase.
        const int sounded = plays(SeKind::Rifle02);
        press({200, c.y});
        // The cone appears on the seventh frame of a hold, so by the eighth a press that aims must
        // show it, and one that still shows none does not aim.
        frames(8);
        EXPECT_TRUE(scene->mouseClick);
        EXPECT_EQ(scene->firstMouseClickPoint, c.aims);
        EXPECT_EQ(scene->lineOfFire->visibleState, c.aims);
        EXPECT_EQ(plays(SeKind::Rifle02), sounded + 1);
        EXPECT_EQ(view().traceOf({"addTapEffect"}).size(), 1u);
        EXPECT_EQ(process().tutorialEffectCircleButton->visible, !c.aims);
        EXPECT_EQ(process().tutorialEffectCount->visible, c.aims);
    }
}

TEST_F(BattleTutorialSceneTest, AHeldAimShowsTheConeOnItsSeventhFrameAndShotRifleBeginsOnTheFiftySecondWithPageB) {
    startTutorial();
    frames(16);
    // Held here because the step drops the ring when it ends, and its address is needed afterwards
    // to tell which marker was removed.
    auto ring = process().tutorialEffectCircleButton;
    press({240, 700});
    frames(6);
    EXPECT_FALSE(scene->lineOfFire->visibleState);
    frames(1);
    EXPECT_TRUE(scene->lineOfFire->visibleState);
    // The count-down was restarted when it was first shown, on the press's first frame.
    auto& count = *process().tutorialEffectCount;
    EXPECT_EQ(count.getCurrentFrame(), count.logicClip->playhead.fetchSectionStartFrame("count") + 7);
    frames(44);  // the 51st frame: the spread is now below the mark
    EXPECT_LT(scene->lineOfFire->aimingAngle, 0.01);
    // The process acts on the narrowed cone one frame late: the spread is below the mark after 51
    // frames, but the step changes on the 52nd.
    EXPECT_EQ(kind(), TutorialProcessKind::FocusAttention);
    view().clear();
    frames(1);
    EXPECT_EQ(kind(), TutorialProcessKind::ShotRifle);
    EXPECT_THAT(view().traceOf({"removeTutorialEffect"}), ElementsAre("removeTutorialEffect([object TutorialEffect])"));
    // The first call since the clear, so the ring goes before anything else the view is told in
    // that frame. The cast comes before the comparison because a base part can have a different
    // address from the whole object.
    EXPECT_EQ(view().calls[0].subject, static_cast<effect::EffectPeek*>(ring.get()));
    EXPECT_EQ(process().tutorialEffectAccount->getCurrentFrame(),
              process().tutorialEffectAccount->logicClip->playhead.fetchSectionStartFrame("accountB"));
    EXPECT_TRUE(count.visible);
}

TEST_F(BattleTutorialSceneTest, AReleaseBeforeTheConeHasNarrowedFiresOnceAndTheNextAimNarrowsFromTheFullCone) {
    startTutorial();
    frames(16);
    press({240, 700});
    // Long enough for the cone to be shown, from the seventh frame, and far short of the 52 the
    // step needs.
    frames(20);
    const double kept = scene->lineOfFire->aimingAngle;
    release();
    frames(1);
    EXPECT_EQ(kind(), TutorialProcessKind::FocusAttention);
    EXPECT_EQ(view().traceOf({"addBullet"}).size(), 1u);
    EXPECT_GT(kept, 0.01);
    // The reload over, a new hold starts from the full cone and needs its whole narrowing again.
    frames(40);
    press({240, 700});
    // The same 52 frames as a first hold; had the spread carried on from the kept value, the step
    // would have come sooner.
    EXPECT_EQ(framesUntil(TutorialProcessKind::ShotRifle), 52);
}

TEST_F(BattleTutorialSceneTest, AReleaseDuringShotRifleEndsTheStepWhetherOrNotItFires) {
    struct Case {
        bool coneShown;
        size_t shots;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.coneShown);
        startTutorial();
        toShotRifle();
        // After 52 frames of holding the cone is shown, so the case without a shot has to hide it
        // by hand just before the release.
        if (!c.coneShown) scene->lineOfFire->visibleState = false;
        view().clear();
        release();
        frames(1);
        EXPECT_EQ(view().traceOf({"addBullet"}).size(), c.shots);
        EXPECT_EQ(kind(), TutorialProcessKind::HitEnemy);
        EXPECT_FALSE(process().tutorialEffectCount->visible);
        // Later releases do nothing to the process.
        frames(10);
        press({240, 700});
        // Three frames are fewer than the seven it takes to show the cone, so this second release
        // fires nothing.
        frames(3);
        release();
        frames(1);
        EXPECT_EQ(kind(), TutorialProcessKind::HitEnemy);
        EXPECT_FALSE(process().nextFlag);
    }
}

TEST_F(BattleTutorialSceneTest, ALaserThatHitsNothingStillLeavesItsRifleLineAndGoesInTheNextFrame) {
    startTutorial();
    frames(16);
    press({240, 700});
    frames(20);
    release();
    frames(1);
    // The muzzle flash the shot queued and its rifle line.
    bool line = false;
    for (const auto& e : listed(scene->effectList))
        line = line || (e->effectKind && *e->effectKind == effect::DirectionEffectKind::RifleLine);
    EXPECT_TRUE(line);
    EXPECT_EQ(scene->bulletList.count, 0);
}

TEST_F(BattleTutorialSceneTest, TheWholeWalkMakesItsScarecrowsOnTimeAndEndsOneHundredFiftyThreeFramesAfterTheLast) {
    startTutorial();
    toShotRifle();
    release();
    frames(1);  // the frame in which ShotRifle ended
    ASSERT_EQ(kind(), TutorialProcessKind::HitEnemy);
    // Counted from the frame after the one in which ShotRifle ended: none for 50 frames, then the
    // first scarecrow on the 51st.
    frames(50);
    EXPECT_TRUE(scarecrows().empty());
    frames(1);
    ASSERT_EQ(scarecrows().size(), 1u);
    EXPECT_EQ(scarecrows()[0]->point.x, 150);
    EXPECT_EQ(scarecrows()[0]->point.y, 400);
    EXPECT_TRUE(scarecrows()[0]->tutorialEffectCircleBombFlag);
    auto& page = *process().tutorialEffectAccount;
    EXPECT_EQ(page.getCurrentFrame(), page.logicClip->playhead.fetchSectionStartFrame("accountC"));

    // Out of reach while it appears; then one shot at its bomb fells it.
    frames(12);
    auto first = scarecrows()[0];
    EXPECT_EQ(first->state, enemy::TutorialEnemyStateKind::Normal);
    EXPECT_EQ(scene->tutorialEffectList.count, 3);  // page, count-down and the bomb ring
    shootAt(first->getHitAreaPoint());
    EXPECT_EQ(first->state, enemy::TutorialEnemyStateKind::Corpse);
    // The bomb ring left in the same frame as the hit, which leaves the page and the count-down.
    EXPECT_EQ(scene->tutorialEffectList.count, 2);
    int removal = 0;
    // The count starts after the frame of the hit. The limit of 60 turns a scarecrow that stays
    // into a failed check instead of an endless loop.
    while (!scarecrows().empty() && removal < 60) {
        frames(1);
        ++removal;
    }
    ASSERT_TRUE(scarecrows().empty());
    EXPECT_EQ(removal, 26);
    // The pair comes 32 frames after the removal frame.
    frames(31);
    EXPECT_TRUE(scarecrows().empty());
    frames(1);
    ASSERT_EQ(scarecrows().size(), 2u);
    std::vector<std::pair<double, double>> at;
    for (const auto& s : scarecrows()) at.push_back({s->point.x, s->point.y});
    // The places are compared in any order, so the test does not depend on which of the pair is
    // made first.
    EXPECT_THAT(at, ::testing::UnorderedElementsAre(std::pair{400.0, 380.0}, std::pair{80.0, 560.0}));
    EXPECT_EQ(kind(), TutorialProcessKind::HitEnemyRetry);

    frames(12);
    // The loop walks a copy of the list, so both scarecrows stay valid targets although the first
    // may leave the field while the second is being aimed at.
    for (const auto& s : scarecrows()) shootAt(s->getHitAreaPoint());
    for (const auto& s : scarecrows()) EXPECT_EQ(s->state, enemy::TutorialEnemyStateKind::Corpse);
    while (!scarecrows().empty()) frames(1);
    // From the removal frame of the last one to the scene change: 153 frames.
    view().clear();
    // One frame short of the hand-over: the tutorial is still the current scene and the closing
    // line is already up. The next frame changes the scene.
    frames(152);
    EXPECT_EQ(top->logic->currentScene(), scene);
    ASSERT_TRUE(process().tutorialEffectLine);
    EXPECT_EQ(process().tutorialEffectLine->point.x, 240);
    EXPECT_EQ(process().tutorialEffectLine->point.y, 550);
    EXPECT_EQ(process().tutorialEffectLine->anime, "line");
    frames(1);
    EXPECT_TRUE(process().tutorialEnd);
    EXPECT_TRUE(std::dynamic_pointer_cast<sproutfall::scene::gameResult::TutorialEndScene>(top->logic->currentScene()));
    EXPECT_THAT(view().traceOf({"displayTutorialEnd"}), ElementsAre("displayTutorialEnd"));
    // Leaving, the scene takes its markers' views away: the page, the count-down and the line.
    EXPECT_EQ(view().traceOf({"removeTutorialEffect"}).size(), 3u);
}

TEST_F(BattleTutorialSceneTest, OneLaserThroughTwoStandingScarecrowsFellsBoth) {
    startTutorial();
    frames(16);
    // Two scarecrows on one line from the player, standing.
    auto near = scene->createEnemyTutorial({240, 450}, false);
    auto far = scene->createEnemyTutorial({240, 250}, false);
    // Made between frames, these get 13 whole frames to stand up; those of the walk have the frame
    // that made them and twelve more.
    frames(13);
    ASSERT_EQ(near->state, enemy::TutorialEnemyStateKind::Normal);
    ASSERT_EQ(far->state, enemy::TutorialEnemyStateKind::Normal);
    ASSERT_EQ(near->hitPoint.x, far->hitPoint.x);
    // Aimed at the far one, so that the near one lies on the shot's path and falls without being
    // the target.
    shootAt(far->getHitAreaPoint());
    EXPECT_EQ(near->state, enemy::TutorialEnemyStateKind::Corpse);
    EXPECT_EQ(far->state, enemy::TutorialEnemyStateKind::Corpse);
}

TEST_F(BattleTutorialSceneTest, WhilePausedNothingMovesAndTouchesAreIgnoredAndQuitLeavesTheTutorialNotDone) {
    startTutorial();
    frames(20);
    const int clicks = plays(SeKind::Button01);
    raise(BattleSceneInput::Pause);
    frames(1);
    EXPECT_FALSE(scene->isPlaying);
    EXPECT_THAT(view().traceOf({"changePauseWindowVisible"}), ElementsAre("changePauseWindowVisible(true)"));
    const int countFrame = process().tutorialEffectCount->getCurrentFrame();
    press({240, 700});
    frames(30);
    release();
    // Queued with the release, so both arrive in one update while the battle is already paused.
    // This second Pause still sounds the button, which is why two clicks are expected.
    raise(BattleSceneInput::Pause);
    frames(1);
    EXPECT_FALSE(scene->mouseClick);
    EXPECT_EQ(scene->tapEffectList.count, 0);
    EXPECT_EQ(process().tutorialEffectCount->getCurrentFrame(), countFrame);
    EXPECT_EQ(plays(SeKind::Button01), clicks + 2);
    raise(BattleSceneInput::Resume);
    frames(1);
    EXPECT_TRUE(scene->isPlaying);
    // The frame that delivers Resume already moves the battle on, by exactly one: the 31 paused
    // frames are not caught up.
    EXPECT_EQ(process().tutorialEffectCount->getCurrentFrame(), countFrame + 1);

    auto menuTrace = std::make_shared<std::vector<std::string>>();
    // Set before quitting, because the quit changes the scene at once and the stage select then
    // needs a view to record into.
    viewRoot->sceneFor =
        [menuTrace](const lattix::util::EnumValue& kind) -> std::shared_ptr<sproutfall::context::ViewSceneOrder> {
        if (kind.index() != sproutfall::context::ViewSceneKind::StageSelect) return nullptr;
        return std::make_shared<fakes::RecordingStageSelectView>(menuTrace);
    };
    // Delivered directly, not queued, so the new scene is current on the next line without a frame
    // being run.
    viewRoot->hook->viewInput(BattleSceneInput::of(BattleSceneInput::QuitGame), LATTIX_POS);
    EXPECT_EQ(top->logic->currentScene()->toString(), "[object StageSelectScene]");
    using sproutfall::scene::stageSelect::SelectStage;
    const auto status =
        top->globalStatus->saveData->stageInfo->getStageStatus(SelectStage::of(SelectStage::StageTutorial))
            ->clearStatus;
    // A stage with no clear status at all counts as not done, as does one with some other status.
    EXPECT_TRUE(!status || status->index() != sproutfall::mission::StageClearStatus::TutorialDone);
}

TEST_F(BattleTutorialSceneTest, AMarkerBeyondFiftyIsDroppedUnstartedAndNoneGoesByItsFlag) {
    startTutorial();
    frames(17);
    auto& count = *process().tutorialEffectCount;
    // The first step's three markers are already in the list, so 47 more fill it to 50.
    while (scene->tutorialEffectList.count < BattleTutorialScene::TUTORIAL_EFFECT_MAX_NUM)
        scene->createTutorialEffectObject(std::make_shared<TutorialEffect>(Point{1, 1}, TutorialEffectKind::Line));
    view().clear();
    auto extra = std::make_shared<TutorialEffect>(Point{1, 1}, TutorialEffectKind::Line);
    scene->createTutorialEffectObject(extra);
    // A marker that finds no room is not given its clip and is not announced to the view, so
    // nothing of it has to be taken away later.
    EXPECT_FALSE(extra->logicClip);
    EXPECT_TRUE(view().trace().empty());
    // Their flags are up from their first update on, yet they stay.
    frames(2);
    EXPECT_EQ(scene->tutorialEffectList.count, BattleTutorialScene::TUTORIAL_EFFECT_MAX_NUM);
    // The count-down has its flag up and the list is still full, so the flag does not make a
    // marker leave.
    EXPECT_TRUE(count.flagFallGround);
}

}  // namespace
