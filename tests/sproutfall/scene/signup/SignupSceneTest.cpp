// The sign-up scene on the root gear with a fake view root and a scripted game-server client:
// what it asks, in which order it stores, saves and moves on, and how a failure waits for a
// retry. The failure dialog itself is the start-up view's (StartupViewTest).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/FakeView.h"
#include "fakes/ScriptedHttpRequestService.h"
#include "fakes/ShellFixture.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"

using namespace sproutfall;
using scene::signup::SignupSceneInput;
using ::testing::ElementsAre;

namespace {

// A fixed device id lets the tests compare whole request strings.
constexpr const char* kDevice = "00000000-0000-4000-8000-000000000001";

// The save manager of the game, telling the trace what each save holds and the level then.
class TracedSaveManager : public save::SaveDataManagerImpl {
public:
    // Behaves like the real manager, writing to the given files, except that the device id
    // generator returns the fixed id.
    TracedSaveManager(std::shared_ptr<save::SaveFileSystem> files, std::function<void(const save::SaveData&)> onSave)
        : SaveDataManagerImpl(std::move(files), std::make_shared<save::RuntimeOneShotTimer>(),
                              [] { return std::string(kDevice); }),
          onSave_(std::move(onSave)) {}
    // The callback runs before the write, so it reports the global state as it stands when the
    // save is asked for.
    void save(const save::SaveData& record) override {
        onSave_(record);
        SaveDataManagerImpl::save(record);
    }

private:
    std::function<void(const save::SaveData&)> onSave_;
};

class SignupSceneTest : public fakes::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Each entry is a function that the game calls when it needs the service, so they have to
        // be in place before startTree() runs.
        config->view = [this] { return view; };
        config->httpRequestService = [this] { return http; };
        config->saveDataManager = [this] {
            return std::make_shared<TracedSaveManager>(files, [this](const save::SaveData& r) {
                // Saves go into the same trace as the view's steps, which is what makes their
                // order comparable. The level is read at the moment of the save, and a missing
                // user id or server time is written as "null".
                view->trace.push_back("save " + r.userId.value_or("null") + " " + r.servertime.value_or("null") +
                                      " at level " + std::to_string(top->globalStatus->reportPlayDataLevel));
            });
        };
        // Adds the level right after the logo's step, to show that it was already stored when the
        // logo began.
        view->onStep = [this](const std::string& step) {
            if (step == "startLogoAnimation")
                view->trace.push_back("level " + std::to_string(top->globalStatus->reportPlayDataLevel));
        };
    }
    // Starts the game and runs the gaps until the sign-up has asked (or gone on).
    void start() {
        startTree();
        gaps(4);
        // Needs at least two entries in the trace. Afterwards the tests see only the steps of the
        // sign-up.
        view->trace.erase(view->trace.begin(), view->trace.begin() + 2);  // changeScene(Splash), restart
    }
    void gaps(int count) {
        for (int i = 0; i < count; ++i) runtime.gap(1);
    }
    // Goes through the view's hook, the way an input from the failure dialog reaches the scene.
    void retry() { view->hook->viewInput(SignupSceneInput::of(SignupSceneInput::SignupRetry), LATTIX_POS); }
    // Has to run before start(). It puts the text straight into the fake file table, so it does
    // not show up in the recorded file steps that the tests expect to be empty.
    void writeSave(const std::optional<std::string>& userId) {
        auto record = save::CompatibleSaveDataManager::newSaveData(kDevice);
        record->userId = userId;
        files->files[save::SaveDataManagerImpl::PATH] = save::SaveDataText::write(*record);
    }
    std::string scene() { return top->logic->currentScene()->toString(); }

    std::shared_ptr<fakes::FakeView> view = std::make_shared<fakes::FakeView>();
    std::shared_ptr<fakes::ScriptedHttpRequestService> http = std::make_shared<fakes::ScriptedHttpRequestService>();
};

TEST_F(SignupSceneTest, ASignupHidesTheWaitSetsTheRecordSavesItThenTakesTheLevelThenShowsTheLogo) {
    // The answer is queued before start(), because the request goes out and is answered within it.
    http->answers.push_back(SignupSceneInput::signupSucceed("U-7", "1700000001", 2));
    start();
    // No save was written, so there is no user id and the scene signs up with the device id alone.
    EXPECT_THAT(http->requests, ElementsAre(std::string("signup(") + kDevice + ")"));
    // The answer carries level 2, yet the save still sees level 0: the record is stored and saved
    // before the level is taken. Only then does the logo start.
    EXPECT_THAT(view->trace, ElementsAre("showWaitDialog", "hideWaitDialog", "save U-7 1700000001 at level 0",
                                         "startLogoAnimation", "level 2"));
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    // Reads the written file back instead of the record in memory, which proves that the user id
    // reached the file.
    auto saved = save::SaveDataText::read(files->files.at(save::SaveDataManagerImpl::PATH));
    EXPECT_EQ(std::dynamic_pointer_cast<save::SaveDataVersion3>(saved)->userId, "U-7");
}

TEST_F(SignupSceneTest, AStatusCheckTakesTheLevelAndSavesNothing) {
    // A stored user id turns the request into a status check, which sends both that id and the
    // device id.
    writeSave("U-1");
    http->answers.push_back(SignupSceneInput::statusCheckSucceed(1));
    start();
    EXPECT_THAT(http->requests, ElementsAre(std::string("statusCheck(U-1, ") + kDevice + ")"));
    EXPECT_THAT(view->trace, ElementsAre("showWaitDialog", "hideWaitDialog", "startLogoAnimation", "level 1"));
    EXPECT_TRUE(files->steps.empty());
}

TEST_F(SignupSceneTest, EachFailureWaitsForItsRetryAndEachRetryAsksOnce) {
    // One answer is used up per request, in this order: two failures, then a success.
    http->answers = {SignupSceneInput::of(SignupSceneInput::SignupFailed),
                     SignupSceneInput::of(SignupSceneInput::SignupFailed),
                     SignupSceneInput::signupSucceed("U-9", "0", 0)};
    start();
    EXPECT_THAT(view->trace, ElementsAre("showWaitDialog", "hideWaitDialog", "showFailDialog"));
    // Gives the scene time to ask again by itself. The count of requests must stay at one until
    // the player retries.
    gaps(5);
    EXPECT_EQ(http->requests.size(), 1u);  // no retry of its own
    // Leaves just the steps of the retry in the trace. The old dialog has to close before the wait
    // dialog opens.
    view->trace.clear();
    retry();
    gaps(1);
    EXPECT_THAT(view->trace, ElementsAre("hideFailDialog", "showWaitDialog", "hideWaitDialog", "showFailDialog"));
    EXPECT_EQ(http->requests.size(), 2u);
    // Two failures have passed and nothing is written yet; only a success saves.
    EXPECT_TRUE(files->steps.empty());
    retry();
    gaps(1);
    EXPECT_EQ(http->requests.size(), 3u);
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    EXPECT_EQ(top->globalStatus->saveData->userId, "U-9");
}

TEST_F(SignupSceneTest, TheJumpAfterAFailedSignupGoesOnWithoutAUserIdAndWritesNothing) {
    // A single answer is queued, and the jump below needs no other, since it sends its input
    // without a request.
    http->answers.push_back(SignupSceneInput::of(SignupSceneInput::SignupFailed));
    start();
    // A status success at level 0 serves as the jump. It carries no user id, so the scene moves on
    // with the record unchanged and has nothing to save.
    view->hook->viewInput(SignupSceneInput::statusCheckSucceed(0), LATTIX_POS);
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
    EXPECT_FALSE(top->globalStatus->saveData->userId);
    EXPECT_TRUE(files->steps.empty());
    // The start-up view's jump button still sends sign-up inputs during the logo; they change nothing.
    view->hook->viewInput(SignupSceneInput::statusCheckSucceed(0), LATTIX_POS);
    EXPECT_EQ(scene(), "[object SplashLogoScene]");
}

}  // namespace
