// The start-up view under the sign-up and the logo, in the whole game on the fake runtime: the
// sign-up's failure dialog against a loopback game server and its retry, the development jump to
// the title, the logo's fades and its skip, and what a first and a later start write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fakes/LoopbackHttpServer.h"
#include "platform/gpu/TextField.h"
#include "platform/http/HttpRequestDefaults.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/gaming/HttpRequestService.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/StartRoadFixture.h"
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall;
using fakes::LoopbackHttpServer;
using scene::splash::SplashSceneClipweaveView;
using util::SeKind;

namespace {

constexpr const char* kSignup = "/sproutfall/tool/signup";
constexpr const char* kStatusCheck = "/sproutfall/tool/status_check";
constexpr const char* kDialog = "SimpleDialogAsset";

constexpr int kIdleMillis = 300;

class StartupViewTest : public menus_test::StartRoadFixture {
protected:
    void TearDown() override {
        StartRoadFixture::TearDown();
        platform::http::HttpRequestDefaults::setIdleTimeoutMillis(
            platform::http::HttpRequestDefaults::DEFAULT_IDLE_TIMEOUT_MILLIS);
    }
    // The online game-server client, talking to the loopback server.
    void startOnline() {
        const auto hosts = gaming::GameServerHosts::allAt(server.base());
        config->httpRequestService = [hosts] { return std::make_shared<gaming::HttpRequestService>(nullptr, hosts); };
        start();
    }
    // Between frames, in real time too, until the server has had `count` requests.
    bool awaitRequests(size_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.received().size() < count) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            step(1);
        }
        return true;
    }
    // Until a failure dialog stands on the classic layer or the scene has moved on.
    bool awaitDialogOrScene(const std::string& scene) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (clipsOnClassicLayer(kDialog).empty() && this->scene() != scene) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            step(1);
        }
        return true;
    }
    std::shared_ptr<SplashSceneClipweaveView> startupView() {
        return std::dynamic_pointer_cast<SplashSceneClipweaveView>(view->currentScene());
    }
    static std::string text(const platform::classic::MovieClip& clip, const std::string& path) {
        return clip.child<platform::gpu::TextField>(path).text();
    }
    static std::string sound(SeKind::Index kind) { return SeKind::soundOf(SeKind::of(kind)); }

    LoopbackHttpServer server;
};

TEST_F(StartupViewTest, EveryKindOfFailedSignupShowsOneNewDialogWhoseButtonTriesAgain) {
    struct Failure {
        const char* what;
        LoopbackHttpServer::Reply reply;
    };
    const Failure failures[] = {
        {"a server error", {500, "{\"result_code\":\"0\",\"usrId\":\"U-1\",\"servertime\":\"1\"}"}},
        {"an answer that is no JSON", {200, "<html>maintenance</html>"}},
        {"an answer without the user id", {200, "{\"result_code\":\"0\",\"servertime\":\"1\"}"}},
        {"no answer at all", {200, "", false}},
    };
    server.reply(kSignup, failures[0].reply);
    // Shorter than the game's 20 s, so that the test does not wait that long.
    platform::http::HttpRequestDefaults::setIdleTimeoutMillis(kIdleMillis);
    startOnline();
    std::vector<std::shared_ptr<platform::gpu::DisplayObject>> seen;  // kept, so that no later one reuses the place
    for (size_t i = 0; i < std::size(failures); ++i) {
        SCOPED_TRACE(failures[i].what);
        ASSERT_TRUE(awaitRequests(i + 1));
        // A request that is never answered is ended by the client's idle time-out.
        ASSERT_TRUE(awaitDialogOrScene("[object SplashLogoScene]"));
        const auto dialogs = clipsOnClassicLayer(kDialog);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), dialogs[0]->shared_from_this()), 0) << "an earlier dialog";
        seen.push_back(dialogs[0]->shared_from_this());
        EXPECT_EQ(text(*dialogs[0], "titleText"), "エラー");
        EXPECT_EQ(text(*dialogs[0], "explainText"), "通信に失敗しました");
        EXPECT_EQ(text(*dialogs[0], "confirmButton.buttonSprite.labelText"), "OK");
        EXPECT_FALSE(view->gameLayer->touchable());
        // The back key neither closes the dialog nor leaves the game.
        EXPECT_FALSE(backKey());
        EXPECT_EQ(clipsOnClassicLayer(kDialog).size(), 1u);
        EXPECT_EQ(scene(), "[object SignupScene]");
        // Nothing is asked again until the button is tapped.
        step(500);
        EXPECT_EQ(server.received().size(), i + 1);
        server.reply(kSignup, i + 1 < std::size(failures)
                                  ? failures[i + 1].reply
                                  : LoopbackHttpServer::Reply{
                                        200, "{\"result_code\":\"0\",\"usrId\":\"U-5\",\"servertime\":\"17\"}"});
        runtime.recordedAudio().plays.clear();
        tap(dialogs[0]->child<platform::classic::MovieClip>("confirmButton"));
        EXPECT_THAT(played(), ::testing::Contains(sound(SeKind::Button01)));
        EXPECT_TRUE(clipsOnClassicLayer(kDialog).empty());
        EXPECT_TRUE(view->gameLayer->touchable());
        EXPECT_EQ(loggedCount("Instant(SignupRetry)"), int(i + 1));
    }
    ASSERT_TRUE(awaitRequests(5));
    ASSERT_TRUE(awaitDialogOrScene("[object SplashLogoScene]"));
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    EXPECT_EQ(top->globalStatus->saveData->userId, "U-5");
    EXPECT_EQ(top->globalStatus->saveData->servertime, "17");
    EXPECT_EQ(saveWrites(), 1);
    for (const auto& request : server.received()) EXPECT_EQ(request.path, kSignup);
}

TEST_F(StartupViewTest, AStatusCheckThatFailsStillGoesOnWithLevelZero) {
    auto record = save::CompatibleSaveDataManager::newSaveData("00000000-0000-4000-8000-000000000001");
    record->userId = "U-1";
    files->files[save::SaveDataManagerImpl::PATH] = save::SaveDataText::write(*record);
    server.reply(kStatusCheck, {500, "{\"report_play_data_level\":2}"});
    startOnline();
    top->globalStatus->reportPlayDataLevel = 2;
    ASSERT_TRUE(awaitRequests(1));
    ASSERT_TRUE(awaitDialogOrScene("[object SplashLogoScene]"));
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    EXPECT_TRUE(clipsOnClassicLayer(kDialog).empty());
    EXPECT_EQ(top->globalStatus->reportPlayDataLevel, 0);
    EXPECT_EQ(saveWrites(), 0);
}

TEST_F(StartupViewTest, TheJumpToTheTitleClosesTheOpenDialogWithoutTryingAgain) {
    config->splashAccessJump = true;
    server.reply(kSignup, {500, "down"});
    startOnline();
    ASSERT_TRUE(awaitRequests(1));
    ASSERT_TRUE(awaitDialogOrScene(""));
    tap(clipsOnClassicLayer(kDialog).at(0)->child<platform::classic::MovieClip>("confirmButton"));
    ASSERT_TRUE(awaitRequests(2));
    ASSERT_TRUE(awaitDialogOrScene(""));
    // A later failure reuses the panel: one button, above the new dialog.
    auto panel = startupView()->devPanel;
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->uiLayer->numChildren(), 1);
    auto& jump = dynamic_cast<debugpanel::controls::PushButton&>(*panel->uiLayer->getChildAt(0));
    EXPECT_EQ(jump.label(), "GOTO TITLE");
    EXPECT_EQ(classicLayer().getChildAt(classicLayer().numChildren() - 1), startupView()->devPanelLayer);

    tap(jump);
    EXPECT_TRUE(clipsOnClassicLayer(kDialog).empty());
    EXPECT_TRUE(view->gameLayer->touchable());
    EXPECT_EQ(loggedCount("Instant(SignupRetry)"), 1);
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    step(500);
    EXPECT_EQ(server.received().size(), 2u);
    // During the logo the button is still there; it changes nothing.
    tap(jump);
    ASSERT_TRUE(stepUntil("[object TitleScene]"));
    EXPECT_FALSE(top->globalStatus->saveData->userId);
    EXPECT_EQ(saveWrites(), 0);
}

class LogoTest : public menus_test::StartRoadFixture {
protected:
    // Until the logo scene has started; the logo shows with the next frame.
    void toLogoScene() {
        start();
        for (int i = 0; i < 10 && scene() != "[object SplashLogoScene]"; ++i) runtime.gap(1);
        ASSERT_EQ(scene(), "[object SplashLogoScene]");
    }
    std::shared_ptr<SplashSceneClipweaveView> startupView() {
        return std::dynamic_pointer_cast<SplashSceneClipweaveView>(view->currentScene());
    }
    double alpha() { return startupView()->logo->alpha(); }
    int ends() { return loggedCount("Instant(LogoAnimationEnd)"); }
};

TEST_F(LogoTest, FadesInForSixTenthsHoldsASecondFadesOutAndEndsOnce) {
    toLogoScene();
    runtime.frame();
    auto logo = startupView()->logo;
    ASSERT_TRUE(logo);
    EXPECT_DOUBLE_EQ(logo->x(), 240);
    EXPECT_DOUBLE_EQ(logo->y(), 400);
    EXPECT_DOUBLE_EQ(logo->scaleX(), SplashSceneClipweaveView::LOGO_SCALE);
    EXPECT_DOUBLE_EQ(logo->pivotX(), 482 / 2.0);
    EXPECT_DOUBLE_EQ(logo->pivotY(), 421 / 2.0);
    EXPECT_DOUBLE_EQ(logo->alpha(), 0);
    std::vector<std::pair<int, double>> alphas;  // tenths of a second, alpha
    for (int tenth = 1; tenth <= 21; ++tenth) {
        step(100);
        alphas.push_back({tenth, logo->alpha()});
    }
    EXPECT_NEAR(alphas[2].second, 0.5, 0.01);   // 0.3 s
    EXPECT_NEAR(alphas[5].second, 1.0, 1e-9);   // 0.6 s
    EXPECT_NEAR(alphas[15].second, 1.0, 1e-9);  // 1.6 s: the hold's end
    EXPECT_NEAR(alphas[18].second, 0.5, 0.01);  // 1.9 s
    EXPECT_EQ(ends(), 0);
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    // 2.2 s, give or take the rounding of the clock's sums.
    for (int i = 0; i < 2 && ends() == 0; ++i) step(100);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(scene(), "[object TitleScene]");
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(view->gameLayer->numChildren(), 0);
}

TEST_F(LogoTest, ATapSkipsWhenItEndsAndNotBeforeTheLogoShows) {
    toLogoScene();
    // The logo is not there yet: no listener hears this.
    tap(240, 400);
    EXPECT_EQ(ends(), 0);
    // A finger put down before the logo appeared and lifted during the hold skips it.
    press(100, 100);
    runtime.frame();
    for (int i = 0; i < 9; ++i) step(100);
    EXPECT_NEAR(alpha(), 1.0, 1e-9);
    EXPECT_EQ(ends(), 0);
    lift(300, 700);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(scene(), "[object TitleScene]");
    for (int i = 0; i < 30; ++i) step(100);
    EXPECT_EQ(ends(), 1);
}

TEST_F(LogoTest, ItClearsTheGameLayerTheLoadingCoverToo) {
    toLogoScene();
    // The asset sets are still being uploaded under their cover.
    ASSERT_TRUE(view->rendraInitialize);
    ASSERT_EQ(view->gameLayer->numChildren(), 1);
    auto cover = view->gameLayer->getChildAt(0);
    runtime.frame();
    ASSERT_EQ(view->gameLayer->numChildren(), 1);
    EXPECT_EQ(view->gameLayer->getChildAt(0), startupView()->logo);
    EXPECT_NE(cover, startupView()->logo);
    // The upload goes on to its end.
    for (int i = 0; i < 6; ++i) step();
    EXPECT_FALSE(view->rendraInitialize);
    EXPECT_EQ(view->gameLayer->getChildAt(0), startupView()->logo);
}

TEST_F(LogoTest, AFirstStartWritesTheSaveOnceAndALaterStartNothing) {
    start();
    ASSERT_TRUE(stepUntil("[object TitleScene]", 120));
    EXPECT_EQ(saveWrites(), 1);
    const std::string first = files->files.at(save::SaveDataManagerImpl::PATH);
    top->gear.disposeTop();
    top.reset();
    lattix::core::GearReleasePool::drain();
    start();
    ASSERT_TRUE(stepUntil("[object TitleScene]", 120));
    EXPECT_EQ(saveWrites(), 1);
    EXPECT_EQ(files->files.at(save::SaveDataManagerImpl::PATH), first);
}

}  // namespace
