/*
 * Assembles the application and drives it. The Diffusible handler creates the components,
 * publishes the shared ones to the tree and puts narrow ports into single children; the Run
 * handler then opens a recording phase and starts the logic. From then on the global dispatcher
 * calls frame(), which closes the phase left open by run() or by the frame before, advances the
 * game if the driver allows it, and opens the next one. Phases therefore span the gaps between
 * frames, and their start and end calls must stay paired.
 */
#include "sproutfall/context/Top.h"

#include "debugpanel/PanelkitLattixContainer.h"
#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "lattix/reproduce/Reproduce.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Hook.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/RandomSeedInitializer.h"
#include "sproutfall/context/View.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"
#include "sproutfall/feedback/Feedback.h"
#include "sproutfall/gaming/IGamingClientService.h"
#include "sproutfall/gaming/IHttpRequestService.h"
#include "sproutfall/operation/ErrorDialogView.h"
#include "sproutfall/operation/OperationHook.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/operation/OperationView.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/system/Backtrack.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/GlobalDispatcher.h"
#include "sproutfall/util/SceneViewUtil.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::context {

using lattix::core::GearDispatcherKind;
using lattix::core::GearHolderPtr;
using reproduce::ReproduceDiffuseKey;

LATTIX_GEAR_META_TABLE(Top, lattix::core::GearHolderImpl,
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &Top::diffusible),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &Top::run))

Top::Top(std::shared_ptr<platform::gpu::DisplayObjectContainer> root, std::shared_ptr<config::DevConfig> config)
    : current(std::move(root)), devConfig(std::move(config)) {}

namespace {
// The holder's gear, for point publishing into a child that has not started yet.
template <typename H>
lattix::core::Gear& gearOf(const std::shared_ptr<H>& holder) {
    return holder->gearOutside().getImplement();
}
}  // namespace

void Top::diffusible(lattix::core::GearDiffuseTool& tool) {
    // Display layers on the root display object, bottom to top: view, error dialog.
    viewLayer_ = platform::gpu::Sprite::create();
    // Later children of a display object are drawn over earlier ones, so the order of the addChild
    // calls in this method is the stacking order.
    current->addChild(viewLayer_);
    errorDialogLayer_ = platform::gpu::Sprite::create();
    current->addChild(errorDialogLayer_);
    util::SceneViewUtil::fitFlashLayerToScreen(*errorDialogLayer_);

    globalStatus = std::make_shared<GlobalStatus>();
    soundManager = std::make_shared<util::SoundManager>();
    bgAnimation = std::make_shared<ui::BackgroundAnimation>();
    // A static member, so it is shared by the whole process: a second root replaces the status for
    // every sound manager.
    util::SoundManager::globalStatus = globalStatus;

    // The debug panels' shared layout, from the panel's own defaults each time, so that a second
    // root in the same process does not scale the margin again.
    auto panelConfig = std::make_shared<debugpanel::Config>();
    panelConfig->scale = devConfig->debugButtonScale;
    // The product is cut to an integer: a margin of 5 at a scale of 1.5 becomes 7.
    panelConfig->childMargin = int32_t(panelConfig->childMargin * devConfig->debugButtonScale);
    debugpanel::PanelkitLattixContainer::setDefaultConfig(panelConfig);

    // Each service is published under the type in the angle brackets, which may be an interface
    // rather than the object's own class. A lookup has to name that same type.
    tool.diffuse<config::DevConfig>(devConfig);
    tool.diffuse<GlobalStatus>(globalStatus);
    tool.diffuse<util::SoundManager>(soundManager);
    tool.diffuse<ui::BackgroundAnimation>(bgAnimation);

    operationLogic = std::make_shared<operation::OperationLogic>();
    tool.bookChild(operationLogic, LATTIX_POS);
    operationView = devConfig->operationView();
    // The configuration hands out an OperationView, while booking needs the gear side of the same
    // object. The cast gives null if the configured class is not a gear holder, so each
    // implementation must be both.
    tool.bookChild(std::dynamic_pointer_cast<lattix::core::GearHolderLow>(operationView), LATTIX_POS);
    operationHook = std::make_shared<operation::OperationHook>();
    tool.bookChild(operationHook, LATTIX_POS);
    errorDialogView = std::make_shared<operation::ErrorDialogView>(errorDialogLayer_);
    tool.bookChild(errorDialogView, LATTIX_POS);
    tool.diffuse<operation::ErrorDialogView>(errorDialogView);
    reproduce = std::make_shared<lattix::reproduce::Reproduce>();
    tool.bookChild(reproduce, LATTIX_POS);
    hook = std::make_shared<Hook>();
    tool.bookChild(hook, LATTIX_POS);
    feedback = std::make_shared<feedback::Feedback>();
    tool.bookChild(feedback, LATTIX_POS);
    view = devConfig->view();
    tool.bookChild(view, LATTIX_POS);
    logic = std::make_shared<Logic>();
    tool.bookChild(logic, LATTIX_POS);
    saveDataManager = devConfig->saveDataManager();
    tool.bookChild(std::dynamic_pointer_cast<lattix::core::GearHolderLow>(saveDataManager), LATTIX_POS);
    tool.diffuse<save::SaveDataManager>(saveDataManager);
    randomSeedInitializer = std::make_shared<RandomSeedInitializer>();
    tool.bookChild(randomSeedInitializer, LATTIX_POS);
    tool.diffuse<RandomSeedInitializer>(randomSeedInitializer);
    // Starts from the fixed seed 0; the drawn seed travels separately, as the input
    // RandomSeedInitializer sends to the hook.
    mersenne = std::make_shared<platform::random::MersenneTwister>(0);
    tool.diffuse<platform::random::MersenneTwister>(mersenne);
    httpRequestService = devConfig->httpRequestService();
    tool.bookChild(httpRequestService, LATTIX_POS);
    tool.diffuse<gaming::IHttpRequestService>(httpRequestService);
    gamingClientService = devConfig->gamingClientService();
    tool.bookChild(gamingClientService, LATTIX_POS);
    tool.diffuse<gaming::IGamingClientService>(gamingClientService);

    // Point to point: each child finds only what was put into its own registry.
    const auto reproduceKey = ReproduceDiffuseKey::of(ReproduceDiffuseKey::ReproduceKey);
    // Among these ports only the hook is given the logic as HookToLogic. The view, feedback, save
    // data, seed, HTTP and gaming client components get a port to the hook instead, so what they
    // report passes through it before it reaches the logic. The logic in turn holds ports to the
    // view and the hook, which closes the circle.
    gearOf(hook).otherDiffuse<HookToLogic>(logic);
    gearOf(view).otherDiffuse<ViewToHook>(hook);
    gearOf(logic).otherDiffuse<LogicToView>(view);
    gearOf(logic).otherDiffuse<LogicToHook>(hook);
    gearOf(logic).otherDiffuse<feedback::Feedback>(feedback);
    gearOf(feedback).otherDiffuse<FeedbackToHook>(hook);
    gearOf(std::dynamic_pointer_cast<lattix::core::GearHolderLow>(saveDataManager))
        .otherDiffuse<save::SaveDataManagerToHook>(hook);
    gearOf(randomSeedInitializer).otherDiffuse<RandomSeedInitializerToHook>(hook);
    gearOf(httpRequestService).otherDiffuse<HttpRequestServiceToHook>(hook);
    gearOf(gamingClientService).otherDiffuse<GamingClientServiceToHook>(hook);
    // The driver is published under an enum key instead of a type, once for the hook and once for
    // the operation logic; it receives a port back to each side's hook.
    gearOf(hook).otherDiffuseWithKey(reproduce, reproduceKey);
    gearOf(reproduce).otherDiffuse<lattix::reproduce::HookForReproduce>(hook);
    gearOf(operationHook).otherDiffuse<operation::OperationLogic>(operationLogic);
    gearOf(std::dynamic_pointer_cast<lattix::core::GearHolderLow>(operationView))
        .otherDiffuse<operation::OperationHook>(operationHook);
    gearOf(operationLogic).otherDiffuse<operation::OperationView>(operationView);
    gearOf(operationLogic).otherDiffuseWithKey(reproduce, reproduceKey);
    gearOf(reproduce).otherDiffuse<lattix::reproduce::OperationHookForReproduce>(operationHook);

    // Published under its interface but not booked, so it is shared with the tree without being a
    // child gear of it.
    backtrack = std::make_shared<scene::system::Backtrack>();
    tool.diffuse<scene::system::IBacktrack>(backtrack);

    // The view layer goes to the view root; the operation view's layer lies on top of all.
    view->setContext(viewLayer_);
    // Created after the error dialog's layer, and so drawn above it.
    operationViewLayer_ = platform::gpu::Sprite::create();
    current->addChild(operationViewLayer_);
    operationView->setContext(operationViewLayer_);
    // The dispose tasks capture these local copies, not this, so they hold the sprites themselves.
    // Both layers are taken down with the view root, the operation view's layer included.
    auto viewLayer = viewLayer_;
    auto operationViewLayer = operationViewLayer_;
    gearOf(view).disposeTask([viewLayer] { viewLayer->removeFromParent(); }, LATTIX_POS);
    gearOf(view).disposeTask([operationViewLayer] { operationViewLayer->removeFromParent(); }, LATTIX_POS);

    globalDispatcher = std::make_shared<util::GlobalDispatcher>();
    globalDispatcher->setFlashContext(current);
    tool.diffuse<util::GlobalDispatcher>(globalDispatcher);
    tool.bookChild(globalDispatcher, LATTIX_POS);
    globalDispatcher->addFrameHandler([this] { frame(); });
}

// The phase must be open before the logic starts, because start() records the initial snapshot.
// The first frame() closes it.
void Top::run() {
    reproduce->startOutFramePhase();
    logic->start();
}

void Top::frame() {
    // After an error stop nothing advances or draws, and the phase opened earlier stays open.
    if (operationLogic->isErrorStop) return;
    // Runs before the phase is closed, so what it reports still belongs to the out-of-frame phase.
    // It also runs in frames where the driver holds the game back.
    view->asyncUpdate();
    reproduce->endPhase();
    reproduce->update();
    // When the driver refuses progress, input, logic and drawing are all skipped, yet the
    // out-of-frame phase below is reopened.
    if (reproduce->getCanProgress()) {
        // Only the input pass lies inside the in-frame phase; it ends before the logic moves.
        reproduce->startInFramePhase(reproduce::UpdateKind::of(reproduce::UpdateKind::ViewInput));
        view->inputUpdate();
        reproduce->endPhase();
        // The logic goes first, so that the view updates from and draws this frame's state and not
        // the last one's.
        logic->update();
        view->update();
        view->draw();
    }
    reproduce->startOutFramePhase();
}

}  // namespace sproutfall::context
