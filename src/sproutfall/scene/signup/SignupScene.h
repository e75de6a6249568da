#pragma once
// The scene after the splash, on the start-up view: a device without a user id signs up with the
// game server, one with a user id has its status checked; the answer's report level goes into the
// shared status, a new user id and server time into the save, and the logo comes next. A failed
// sign-up waits on the failure dialog for a tap that tries again.
#include <memory>

#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/gaming/IHttpRequestService.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/signup/SignupViewOrder.h"

namespace sproutfall::scene::signup {

class SignupScene : public context::LogicScene {
    LATTIX_GEAR_META(SignupScene)
public:
    // The start-up view, kept for the whole scene and handed on to the logo scene.
    explicit SignupScene(std::shared_ptr<SignupViewOrder> view);

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object SignupScene]"; }

    std::shared_ptr<SignupViewOrder> viewSceneOrder;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<gaming::IHttpRequestService> httpRequestService;
    std::shared_ptr<context::GlobalStatus> globalStatus;

private:
    // A sign-up while the save has no user id, else a status check; exactly one answer comes.
    void request();
    void changeLogoScene();
};

}  // namespace sproutfall::scene::signup
