/*
 * Acts as the root of the game logic: it holds the current scene as its state, steps it and feeds
 * it inputs. start sends a first snapshot out through the hook, and it comes back as setSnapshot,
 * which takes over the status, enters the splash scene and restarts the view. Later inputs arrive
 * at noticeEvent, which handles the application-wide ones here and passes the rest to the scene.
 * Two lock flags set by those inputs decide whether update does anything. diffusible must run
 * before start, because it makes the shared logic status.
 */
#include "sproutfall/context/Logic.h"

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/reproduce/SnapshotImpl.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/splash/SplashScene.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::context {

using lattix::core::GearDispatcherKind;
using scene::challenge::date::ChallengeListDateKind;

LATTIX_GEAR_META_TABLE(Logic, lattix::core::StateSwitcherGearHolderImpl, M::absorb("hook", &Logic::hook),
                       M::absorb("view", &Logic::view), M::absorb("soundManager", &Logic::soundManager),
                       M::absorb("globalStatus", &Logic::globalStatus), M::absorb("devConfig", &Logic::devConfig),
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &Logic::diffusible))

Logic::Logic() = default;

void Logic::diffusible(lattix::core::GearDiffuseTool& tool) {
    tool.diffuse<Logic>(sharedAs<Logic>());
    logicStatus = std::make_shared<reproduce::LogicStatus>();
    tool.diffuse<reproduce::LogicStatus>(logicStatus);
    shareManager = std::make_shared<extensions::ShareManager>();
    // Booked as a child gear as well as diffused, unlike the logic status and the feedback
    // container, which are only diffused here.
    tool.bookChild(shareManager, LATTIX_POS);
    tool.diffuse<extensions::ShareManager>(shareManager);
    auto logicClips = std::make_shared<clipweave::LogicClipManager>();
    logicClips->addEmbedAsset(Assets::Level0);
    logicClips->addEmbedAsset(Assets::Level1);
    feedbackContainer = std::make_shared<feedback::FeedbackContainer>();
    // Both asset sets are added before this line, since the move leaves logicClips empty.
    feedbackContainer->setLogicClipVo(std::move(logicClips));
    tool.diffuse<feedback::FeedbackContainer>(feedbackContainer);
}

void Logic::start() {
    // Set before the snapshot is made, so that the status handed to it already names the stage.
    logicStatus->developmentStage = devConfig->developmentStage;
    snapshotEvent(reproduce::SnapshotKind::Initialize, LATTIX_POS);
}

void Logic::snapshotEvent(reproduce::SnapshotKind::Index kind, const logging::SourcePos& pos) {
    // Nothing is applied here; the change happens when the hook calls setSnapshot.
    hook->logicSnapshot(std::make_shared<reproduce::SnapshotImpl>(kind, logicStatus), pos);
}

void Logic::setSnapshot(const SnapshotPtr& snapshot, const logging::SourcePos&) {
    auto impl = std::dynamic_pointer_cast<reproduce::SnapshotImpl>(snapshot);
    // Copies the values into the existing object instead of swapping the pointer, because that
    // pointer was diffused and its other holders would keep the old status. A snapshot without a
    // status leaves the values as they are, yet still restarts the scene and the view.
    if (impl && impl->logicStatus) logicStatus->setAll(*impl->logicStatus);
    changeState(std::make_shared<scene::splash::SplashScene>(), LATTIX_POS);
    view->restart();
}

std::shared_ptr<LogicScene> Logic::currentScene() const { return std::dynamic_pointer_cast<LogicScene>(state); }

void Logic::update() {
    // The locks are separate, and both must be clear. If the GPU context is lost while the
    // application is inactive, Activate clears the first lock, but scenes stay still until
    // Context3DRecover clears the second.
    if (deactiveUpdateLock || context3dUpdateLock) return;
    if (auto scene = currentScene()) scene->sceneUpdate();
}

void Logic::noticeEvent(const Command& input, const logging::SourcePos&) {
    // Compares addresses, which works because type() refers to one shared object for the enum.
    if (&input.type() == &CommonInput::type()) {
        handleCommon(input);
        return;
    }
    // The scene may replace itself while it handles the input; keep it alive until it returns.
    auto scene = currentScene();
    // Also reached when the current state is not a LogicScene, since currentScene casts it.
    if (!scene) throw std::runtime_error("シーンがまだありません " + input.toString());
    scene->noticeEvent(input);
}

void Logic::handleCommon(const Command& input) {
    switch (input.index()) {
        case CommonInput::Activate:
            // The music stays paused at this point; FirstTapAfterActivate resumes it.
            deactiveUpdateLock = false;
            view->setDeactiveLock(false);
            break;
        case CommonInput::Deactivate:
            // The scene is told before the lock is set, and having no scene yet is accepted here.
            if (auto scene = currentScene()) scene->sceneDeactive();
            soundManager->pauseBgm();
            deactiveUpdateLock = true;
            view->setDeactiveLock(true);
            break;
        case CommonInput::Context3DLost: context3dUpdateLock = true; break;
        case CommonInput::Context3DRecover: context3dUpdateLock = false; break;
        case CommonInput::FirstTapAfterActivate: soundManager->resumeBgm(); break;
        case CommonInput::SubmitLeaderboardComplete: {
            auto& list = globalStatus->saveData->challengeList;
            const std::string& id = input.param(0).asText();
            // An id that matches neither leaderboard changes nothing.
            if (id == Resolver::LeaderboardId)
                list->submittedEndlessStageHunt = true;
            else if (id == Resolver::LeaderboardId2)
                list->submittedEndlessStageHunt2 = true;
            break;
        }
        case CommonInput::SubmitAchievementComplete:
            globalStatus->saveData->challengeList->get(input.param(0).asEnum())
                ->flagTrue(ChallengeListDateKind::of(ChallengeListDateKind::Result));
            break;
        case CommonInput::DecideContentsArea: {
            platform::geom::Rectangle area = CommonInput::contentsAreaOf(input);
            globalStatus->contentsArea = area;
            // The background animation gets the area directly, in addition to the copy kept in the
            // status.
            gear.absorb<ui::BackgroundAnimation>(LATTIX_POS)->presetArea(area);
            break;
        }
        case CommonInput::DecideScreenSize:
            globalStatus->screenWidth = input.param(0).asReal();
            globalStatus->screenHeight = input.param(1).asReal();
            break;
        default: break;
    }
}

}  // namespace sproutfall::context
