/*
 * Calls on the view and on its default scenes end up as text in one trace, so a test can check
 * their order across both. Most go through step, which also lets a test react in the middle of a
 * call. The hook is absorbed when the gear's run handlers fire, and it must be there before
 * restart or a requested recovery, since both call through it. A restart reports the context as
 * lost at once; the recovery waits for an asyncUpdate that finds recoverOnNextAsyncUpdate set.
 */
#pragma once
// A view root for tests of the shell: records what the root gear and the logic ask of it, and
// raises the GPU context inputs the way the real view root does when told to. Its view scenes
// take every view order of the menus and record each call in the same trace.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/View.h"
#include "sproutfall/scene/battleReady/BattleReadyViewOrder.h"
#include "sproutfall/scene/endCard/EndCardSceneViewOrder.h"
#include "sproutfall/scene/logo/SplashLogoViewOrder.h"
#include "sproutfall/scene/signup/SignupViewOrder.h"
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"
#include "sproutfall/scene/title/TitleViewOrder.h"

namespace fakes {

class FakeViewScene : public sproutfall::scene::splash::SplashViewOrder,
                      public sproutfall::scene::signup::SignupViewOrder,
                      public sproutfall::scene::logo::SplashLogoViewOrder,
                      public sproutfall::scene::title::TitleViewOrder,
                      public sproutfall::scene::endCard::EndCardSceneViewOrder,
                      public sproutfall::scene::battleReady::BattleReadyViewOrder {
public:
    // Without a record function the scene still accepts each call but leaves no record of it.
    explicit FakeViewScene(std::string k, std::function<void(const std::string&)> record = {})
        : kind(std::move(k)), record_(std::move(record)) {}

    void showWaitDialog() override { call("showWaitDialog"); }
    void showFailDialog() override { call("showFailDialog"); }
    void hideWaitDialog() override { call("hideWaitDialog"); }
    void hideFailDialog() override { call("hideFailDialog"); }
    void startLogoAnimation() override { call("startLogoAnimation"); }
    // A missing id is recorded as "showId(null)", the same text that an id spelled "null" would
    // give.
    void showId(const std::optional<std::string>& userId) override { call("showId(" + userId.value_or("null") + ")"); }
    void changeMC(const lattix::util::EnumValue& stage) override { call("changeMC(" + stage.name() + ")"); }
    void startViewReady() override { call("startViewReady"); }
    void initialize(const lattix::util::EnumValue& stage) override { call("initialize(" + stage.name() + ")"); }
    void displayTutorial(int32_t page) override { call("displayTutorial(" + std::to_string(page) + ")"); }

    std::string kind;

private:
    void call(const std::string& name) {
        if (record_) record_(name);
    }
    std::function<void(const std::string&)> record_;
};

class FakeView : public lattix::core::GearHolderImpl, public sproutfall::context::View {
public:
    FakeView() {
        gear.runHandlerList().add([this] { hook = gear.absorb<sproutfall::context::ViewToHook>(LATTIX_POS); },
                                  LATTIX_POS);
    }

    void update() override { step("update"); }
    void setContext(const platform::gpu::SpritePtr& layer) override { context = layer; }
    void inputUpdate() override { step("inputUpdate"); }
    void draw() override { step("draw"); }
    void asyncUpdate() override {
        step("asyncUpdate");
        // Tested after the step, so an onStep callback that sets the flag during "asyncUpdate"
        // gets the recovery in this same call.
        if (recoverOnNextAsyncUpdate) {
            // Cleared before the hook is called: a restart made from inside viewComplete may set
            // the flag again, and clearing it afterwards would lose that request.
            recoverOnNextAsyncUpdate = false;
            hook->viewComplete(sproutfall::context::CommonInput::of(sproutfall::context::CommonInput::Context3DRecover),
                               LATTIX_POS);
        }
    }
    void setDeactiveLock(bool locked) override {
        deactiveLock = locked;
        trace.push_back(locked ? "setDeactiveLock(true)" : "setDeactiveLock(false)");
    }
    // Leaves recoverOnNextAsyncUpdate alone, so the context stays lost until a test or a subclass
    // sets the flag.
    void restart() override {
        trace.push_back("restart");
        hook->viewInput(sproutfall::context::CommonInput::of(sproutfall::context::CommonInput::Context3DLost),
                        LATTIX_POS);
    }
    std::shared_ptr<sproutfall::context::ViewSceneOrder> changeScene(const lattix::util::EnumValue& kind) override {
        trace.push_back("changeScene(" + kind.toString() + ")");
        // A null scene from sceneFor falls through to the default, so a test can replace some
        // kinds only.
        if (sceneFor)
            if (auto scene = sceneFor(kind)) return scene;
        // The scene's recorder holds a plain pointer to this view, so the view must outlive any
        // call made on the scene.
        return std::make_shared<FakeViewScene>(kind.toString(), [this](const std::string& call) { step(call); });
    }
    std::string toString() const override { return "[object FakeView]"; }

    std::vector<std::string> trace;
    // Runs for calls recorded through step; setDeactiveLock, restart and changeScene write to the
    // trace without it.
    std::function<void(const std::string&)> onStep;
    // The view scene to hand out for a kind; none: a FakeViewScene.
    std::function<std::shared_ptr<sproutfall::context::ViewSceneOrder>(const lattix::util::EnumValue&)> sceneFor;
    std::shared_ptr<sproutfall::context::ViewToHook> hook;
    platform::gpu::SpritePtr context;
    bool deactiveLock = false;
    bool recoverOnNextAsyncUpdate = false;

private:
    void step(const std::string& name) {
        // The entry goes in first, so a callback sees its own step at the end of the trace, ahead
        // of whatever it triggers.
        trace.push_back(name);
        if (onStep) onStep(name);
    }
};

}  // namespace fakes
