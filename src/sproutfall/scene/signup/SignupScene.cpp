/*
 * Carries out one exchange with the game server and reacts to its answer. run opens the wait
 * dialog and sends the request; the answer comes in as a view input, and viewInput either moves on
 * to the logo or opens the failure dialog, from which a retry goes back through request. Both
 * success paths end in changeLogoScene, which hands over the same view object.
 */
#include "sproutfall/scene/signup/SignupScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/logo/SplashLogoScene.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"

namespace sproutfall::scene::signup {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

// run needs the absorbed members in place, and request also needs globalStatus->saveData, which
// the splash scene sets before it changes to this scene.
LATTIX_GEAR_META_TABLE(SignupScene, context::LogicScene, M::absorb("saveDataManager", &SignupScene::saveDataManager),
                       M::absorb("httpRequestService", &SignupScene::httpRequestService),
                       M::absorb("globalStatus", &SignupScene::globalStatus),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &SignupScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         SignupSceneInput::type(), &SignupScene::viewInput))

SignupScene::SignupScene(std::shared_ptr<SignupViewOrder> view) : viewSceneOrder(std::move(view)) {
    // The splash scene passes the result of a cast, so a view of the wrong kind arrives here as
    // null.
    if (!viewSceneOrder) throw std::runtime_error("サインアップに起動ビューがありません");
}

void SignupScene::run() {
    viewSceneOrder->showWaitDialog();
    request();
}

void SignupScene::request() {
    // The save is looked at again on each call, so a retry picks the right request by itself.
    const auto& record = *globalStatus->saveData;
    if (!record.userId)
        httpRequestService->signup(record.uuid);
    else
        httpRequestService->statusCheck(*record.userId, record.uuid);
}

void SignupScene::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case SignupSceneInput::SignupSucceed: {
            viewSceneOrder->hideWaitDialog();
            auto& record = *globalStatus->saveData;
            record.userId = input.param(0).asText();
            record.servertime = input.param(1).asText();
            // Stored only after both fields are set, so the user id and its server time go into
            // the save together. The report level lives in the shared status, not in the record.
            saveDataManager->save(record);
            globalStatus->reportPlayDataLevel = int(input.param(2).asInt());
            changeLogoScene();
            break;
        }
        case SignupSceneInput::SignupFailed:
        case SignupSceneInput::StatusCheckFailed:
            viewSceneOrder->hideWaitDialog();
            viewSceneOrder->showFailDialog();
            break;
        // Both retries can be handled alike because request decides by the user id; the start-up
        // view sends SignupRetry after a failed status check too.
        case SignupSceneInput::SignupRetry:
        case SignupSceneInput::StatusCheckRetry:
            viewSceneOrder->hideFailDialog();
            viewSceneOrder->showWaitDialog();
            request();
            break;
        case SignupSceneInput::StatusCheckSucceed:
            // A status check changes nothing that is saved.
            viewSceneOrder->hideWaitDialog();
            globalStatus->reportPlayDataLevel = int(input.param(0).asInt());
            changeLogoScene();
            break;
        default: break;
    }
}

// The logo scene drives the same view through another interface, reached by a cast across its base
// classes.
void SignupScene::changeLogoScene() {
    auto view = std::dynamic_pointer_cast<logo::SplashLogoViewOrder>(viewSceneOrder);
    if (!view) throw std::runtime_error("起動ビューがロゴを表示できません");
    logic->changeState(std::make_shared<logo::SplashLogoScene>(view), LATTIX_POS);
}

}  // namespace sproutfall::scene::signup
