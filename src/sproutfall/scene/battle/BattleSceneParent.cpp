/*
 * Routes view inputs to battle operations and keeps the state and animation bookkeeping that
 * battle scenes share. A derived scene's set-up takes the random generator and back key through
 * one helper, and publishes itself and its view through another. The view stored there is used
 * without a null check by the animation, spawn-pause and screenshot methods, so publishing has to
 * come first. Operations that depend on the kind of battle throw here, which means that a scene
 * must override each one that its handlers or inputs can reach.
 */
#include "sproutfall/scene/battle/BattleSceneParent.h"

#include <stdexcept>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

// clang-format off
LATTIX_GEAR_META_TABLE(BattleSceneParent, context::LogicScene,
    M::absorb("feedbackContainer", &BattleSceneParent::feedbackContainer),
    M::absorb("globalStatus", &BattleSceneParent::globalStatus),
    M::absorb("soundManager", &BattleSceneParent::soundManager),
    M::absorb("shareManager", &BattleSceneParent::shareManager),
    M::absorb("devconfig", &BattleSceneParent::devconfig),
    M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible), &BattleSceneParent::diffusible),
    M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BattleSceneParent::run),
    M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update), &BattleSceneParent::update),
    M::handler("deactive", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Deactive), &BattleSceneParent::deactive),
    M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      BattleSceneInput::type(), &BattleSceneParent::viewInput))
// clang-format on

namespace {
// Being noreturn, it lets a function with a result, such as createEnemyTutorial, consist of this
// call alone without a return statement.
[[noreturn]] void undefined() { throw std::runtime_error("未定義"); }
}  // namespace

BattleSceneParent::BattleSceneParent(const lattix::util::EnumValue& selectStage_) : selectStage(selectStage_) {}

// For the two inputs with a point, pointOf runs before the operation, so an input without one
// throws and leaves the battle untouched. Each declared kind has its own case; a kind added to
// BattleSceneInput throws in the default branch until it is routed here.
void BattleSceneParent::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case BattleSceneInput::MouseDown: inputMouseDown(BattleSceneInput::pointOf(input)); break;
        case BattleSceneInput::MouseUp: inputMouseUp(); break;
        case BattleSceneInput::MouseDrag: inputMouseDrag(BattleSceneInput::pointOf(input)); break;
        case BattleSceneInput::Pause: battlePause(); break;
        case BattleSceneInput::Resume: battleResume(); break;
        case BattleSceneInput::QuitGame: battleQuitGame(); break;
        case BattleSceneInput::PauseShare: pauseShare(); break;
        case BattleSceneInput::LowQuality: inputLowQuality(); break;
        default: throw std::runtime_error("ここにくるはずのないenum" + input.name());
    }
}

void BattleSceneParent::setShotButtonPoint(const platform::geom::Point& point) {
    shotButtonPoint.x = point.x;
    shotButtonPoint.y = point.y;
}

void BattleSceneParent::screenShakesComparison(double) { undefined(); }
void BattleSceneParent::screenEnemyExit() { undefined(); }
void BattleSceneParent::screenEnemyAppearance() { undefined(); }

// Assigns the full count instead of adding to it: a call with 4 frames left gives 10 again, not
// 14.
void BattleSceneParent::saveGroundCountStart() {
    viewSceneOrder->saveGroundView();
    saveGroundCount = SAVE_GROUND_MAX_COUNT;
}

void BattleSceneParent::run() { undefined(); }

// The release task holds a reference to the caller's pointer, not a copy, so the argument must be
// a field that still exists when the task runs. A local variable passed here would leave that
// reference dangling.
void BattleSceneParent::takeGeneratorAndBackKey(std::shared_ptr<platform::random::MersenneTwister>& generator) {
    generator = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    gear.releaseTask([&generator] { generator = nullptr; });
    // The back key is taken here so that the platform never quits on it. The pause itself is the
    // battle view's: it raises the recorded Pause through Hook for the same press, so that one
    // press pauses once and a replay pauses where the run did.
    backKeyAction = std::make_shared<device::BackKeyAction>();
    // The dispose task captures its own shared pointer, which keeps the action alive until it is
    // disposed of, even if the backKeyAction field is reassigned meanwhile.
    auto backKey = backKeyAction;
    gear.disposeTask([backKey] { backKey->dispose(); }, LATTIX_POS);
}

void BattleSceneParent::removeTutorialEffectObject(const std::shared_ptr<effect::EffectObject>&) { undefined(); }

// Undoes both registrations, the view's and the gear's, before lowering the flag. The startAnime
// field is not reset here, so a non-null pointer doesn't show that the opening is still running;
// startAnimeScene does.
void BattleSceneParent::removeStartAnime(const std::shared_ptr<effect::BattleStartAnime>& anime) {
    viewSceneOrder->removeStartAnime(anime);
    gear.removeChild(*anime);
    startAnimeScene = false;
}

// Counterpart of enemyCutinAnime: it takes the cut-in off the view and out of the gear's children,
// then lowers the flag raised there. The cutinAnime field keeps its last value.
void BattleSceneParent::removeCutinAnime(const std::shared_ptr<effect::CutinAnime>& cutin) {
    viewSceneOrder->removeCutinAnime(cutin);
    gear.removeChild(*cutin);
    cutinAnimeScene = false;
}

void BattleSceneParent::pauseShare() { undefined(); }
void BattleSceneParent::passChangeFormation(const std::shared_ptr<enemy::Boss>&) { undefined(); }
void BattleSceneParent::inputMouseUp() { undefined(); }
void BattleSceneParent::inputMouseDrag(const platform::geom::Point&) { undefined(); }
void BattleSceneParent::inputMouseDown(const platform::geom::Point&) { undefined(); }

// The cut-in is made a child of this scene before the view receives it, and the same object fills
// both arguments of the view call. Each start has to be matched by removeCutinAnime, the method
// here that lowers cutinAnimeScene.
void BattleSceneParent::enemyCutinAnime(enemy::EnemyClassKind::Index kind) {
    cutinAnimeScene = true;
    cutinAnime = std::make_shared<effect::CutinAnime>(kind);
    gear.addChild(cutinAnime, LATTIX_POS);
    viewSceneOrder->addCutinAnime(cutinAnime, cutinAnime);
}

// One appearance counts as 1, or as 1 + 29 = 30 with the cheat on, so three appearances give 3 or
// 90.
void BattleSceneParent::endlessStageNowHuntAppearance() {
    endlessStageNowHunt += 1;
    if (devconfig->cheatKillCount) endlessStageNowHunt += 29;
}

void BattleSceneParent::diffusible(lattix::core::GearDiffuseTool&) { undefined(); }

// The scene is diffused before its view is created, and the view only after the cast has
// succeeded. A kind whose view does not implement BattleSceneViewOrder therefore fails here, at
// set-up, instead of at the first use of a null viewSceneOrder.
void BattleSceneParent::publishWithView(lattix::core::GearDiffuseTool& tool,
                                        const lattix::util::EnumValue& viewSceneKind) {
    tool.diffuse<BattleSceneParent>(sharedAs<BattleSceneParent>());
    auto view = changeViewScene(viewSceneKind);
    viewSceneOrder = std::dynamic_pointer_cast<BattleSceneViewOrder>(view);
    if (!viewSceneOrder) throw std::runtime_error("バトルのビューシーンではありません: " + toString());
    tool.diffuse<BattleSceneViewOrder>(viewSceneOrder);
}

void BattleSceneParent::createTutorialEffectObject(const std::shared_ptr<effect::EffectObject>&) { undefined(); }

std::shared_ptr<enemy::TutorialEnemy> BattleSceneParent::createEnemyTutorial(const platform::geom::Point&, bool) {
    undefined();
}

void BattleSceneParent::createEffectObject(const std::shared_ptr<effect::EffectObject>&) { undefined(); }
void BattleSceneParent::createComboEffectObject(const std::shared_ptr<effect::EffectObject>&) { undefined(); }
void BattleSceneParent::changeStageSelectScene() { undefined(); }

void BattleSceneParent::captureScreenshot() { shareManager->setImage(viewSceneOrder->captureScreenshot()); }

void BattleSceneParent::callGameOver(system::GameOverKind::Index) { undefined(); }
void BattleSceneParent::battleResume() { undefined(); }
void BattleSceneParent::battleQuitGame() { undefined(); }
// Reached from the Pause input and also from deactive, so a scene without an override throws when
// it is deactivated, even if nobody pressed pause.
void BattleSceneParent::battlePause() { undefined(); }
void BattleSceneParent::allExplosionStart(const platform::geom::Point&) { undefined(); }
void BattleSceneParent::aggerExplosionEvent(const platform::geom::Point&) { undefined(); }

}  // namespace sproutfall::scene::battle
