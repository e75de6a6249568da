/*
 * Gives a scene its handler lists and its access to the view root. The constructor creates two
 * lists and one input table on the scene's own gear, and sceneUpdate, sceneDeactive and
 * noticeEvent do no more than execute them, so a scene's behaviour comes from what is added there.
 * changeViewScene leaves a flag behind, which the Bubble handler checks.
 */
#include "sproutfall/context/LogicScene.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"

namespace sproutfall::context {

using lattix::core::AddBehaviorPreset;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(LogicScene, lattix::core::StateGearHolderImpl, M::absorb("logic", &LogicScene::logic),
                       M::handler("bubble", GearDispatcherKind::of(GearDispatcherKind::Bubble), &LogicScene::bubble))

LogicScene::LogicScene() {
    // Handlers are added at the tail by default, so they run in the order they were added.
    updateDispatcher = gear.dispatcher(AddBehaviorPreset::addTail, false,
                                       LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update), LATTIX_POS);
    viewInputRedTape =
        gear.dispatcherRedTape(LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput), LATTIX_POS);
    deactiveDispatcher = gear.dispatcher(AddBehaviorPreset::addTail, false,
                                         LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Deactive), LATTIX_POS);
}

void LogicScene::sceneUpdate() { updateDispatcher->execute(LATTIX_POS); }

void LogicScene::sceneDeactive() { deactiveDispatcher->execute(LATTIX_POS); }

void LogicScene::noticeEvent(const Command& input) { viewInputRedTape->execute(input, LATTIX_POS); }

std::shared_ptr<ViewSceneOrder> LogicScene::changeViewScene(const lattix::util::EnumValue& kind) {
    // Raised before the request goes out and not lowered again here, so one call satisfies
    // bubble() for the life of this scene object.
    isChangeViewScene = true;
    auto view = gear.absorb<LogicToView>(LATTIX_POS);
    return view->changeScene(kind);
}

namespace {
// The scenes that keep drawing on the view of the scene before them; compared by exact class, so
// a subclass of one of them is not exempt.
constexpr std::array<const char*, 6> kKeepPreviousView = {
    "sproutfall.scene.gameResult.GameOverScene",    "sproutfall.scene.gameResult.GameClearScene",
    "sproutfall.scene.gameResult.TutorialEndScene", "sproutfall.scene.gameResult.EndlessGameEndScene",
    "sproutfall.scene.signup.SignupScene",          "sproutfall.scene.logo.SplashLogoScene"};
}  // namespace

void LogicScene::bubble() {
    // typeid of the dereferenced pointer gives the most derived class, so the name is that of the
    // concrete scene and not LogicScene.
    const std::string cls = lattix::util::qualifiedNameOf(typeid(*this));
    const bool exempt = std::find(kKeepPreviousView.begin(), kKeepPreviousView.end(), cls) != kKeepPreviousView.end();
    // A GameOverScene that never called changeViewScene passes; a scene absent from the list
    // throws with its own toString in the message.
    if (!isChangeViewScene && !exempt)
        throw std::runtime_error(toString() +
                                 "でchangeViewSceneが呼び出されていません。LogicSceneが切り替わった際は必ずchangeViewSc"
                                 "eneを呼び出すことを推奨しています。");
}

}  // namespace sproutfall::context
