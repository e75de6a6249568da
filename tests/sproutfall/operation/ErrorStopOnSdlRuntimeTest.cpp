// The error stop on the SDL runtime itself, headless in this process: an error thrown inside a
// frame reaches the dialog through the runtime's own guard, a click on OK ends the run with a
// failure status, and the window's close button still ends a stopped game.
#include <gmock/gmock.h>

#include <SDL.h>

#include <filesystem>

#include "fakes/FakeSaveFileSystem.h"
#include "fakes/FakeView.h"
#include "platform/image/BitmapData.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SdlRuntime.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/operation/ErrorDialogView.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/operation/OperationTreeFixture.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/util/PlatformContext.h"

using namespace sproutfall;
using ::testing::Lt;

namespace {

// Frames are counted from 0, so the throw comes in the fourth frame.
constexpr int ERROR_FRAME = 3;
// Must come after ERROR_FRAME, so that the dialog is already there when the action runs.
constexpr int ACT_FRAME = 6;
// Bounds the run, so that a broken exit shows up as a failed check and not as a test that hangs.
constexpr int FRAME_LIMIT = 200;

// The game's tree on the runtime, with a view whose update throws at ERROR_FRAME; at ACT_FRAME
// the test's action runs (as SDL input pushed into the event queue).
class StoppingGame : public platform::runtime::Application {
public:
    std::shared_ptr<config::DevConfig> config = std::make_shared<config::DevConfig>();
    std::shared_ptr<fakes::FakeView> view = std::make_shared<fakes::FakeView>();
    std::shared_ptr<context::Top> top;
    std::function<void(StoppingGame&)> act;
    // Counts the updates that were begun, including the one that throws.
    int framesWorked = 0;

    void start(platform::runtime::Runtime& runtime) override {
        util::PlatformContext::install(&runtime);
        Sproutfall::setStaticDefaults();
        // Applied before the assignments below, so that the test's own view, save manager and log
        // sender are the ones that remain.
        config::DevConfig_offlineRelease().setting(*config);
        config->view = [this] { return view; };
        config->saveDataManager = [] {
            return std::make_shared<save::SaveDataManagerImpl>(
                std::make_shared<fakes::FakeSaveFileSystem>(), std::make_shared<save::RuntimeOneShotTimer>(),
                [] { return std::string("00000000-0000-4000-8000-000000000001"); });
        };
        config->logSender = [] { return std::make_shared<operation_test::RecordingLogSender>(); };
        view->onStep = [this, &runtime](const std::string& step) {
            // A frame reports several steps; counting just this one keeps framesWorked at one per
            // frame.
            if (step != "update") return;
            ++framesWorked;
            if (runtime.framesRun() == ERROR_FRAME) throw std::runtime_error("収穫できません");
        };
        // The stage belongs to the runtime. shared_from_this joins that ownership, where a new
        // shared_ptr built from the reference would become a second owner.
        auto root =
            std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
        top = std::make_shared<context::Top>(root, config);
        top->gear.initializeTop(nullptr);
        // Hooked to the stage and not to the view: the view gets no more updates after the stop,
        // but the action still has to run at frame 6.
        runtime.classicStage().addEventListener(platform::classic::ClassicStage::ENTER_FRAME, [this, &runtime](auto&) {
            if (runtime.framesRun() == ACT_FRAME && act) act(*this);
        });
    }
    // Each test calls this at its end, while the runtime is alive. The runtime is declared after
    // the game and so destroyed before it, which would be too early for a tree released by the
    // game's destructor.
    void tearDown() {
        if (top && top->errorDialogView->dialog) top->errorDialogView->dialog->dispose();
        while (top && !top->gear.children().empty()) {
            // Reads the list afresh each round, because every removal changes it.
            auto child = top->gear.children().back();
            top->gear.removeChild(*child);
        }
        // The tree goes before the platform context, so that code running during its destruction
        // still finds the runtime.
        top.reset();
        util::PlatformContext::install(nullptr);
    }
};

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    // SDL copies the event into its queue, so the local may go out of scope; the click takes
    // effect when the runtime reads the queue.
    SDL_PushEvent(&e);
}

struct ErrorStopOnSdl : ::testing::Test {
    // The process id and the test name keep runs side by side from sharing a save directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-errorstop-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::runtime::GameFlags flags;
    void SetUp() override {
        flags.headless = true;
        flags.frames = FRAME_LIMIT;
        flags.saveDir = (dir / "save").string();
    }
    // remove_all does not fail if the directory was never created.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ErrorStopOnSdl, OkOnTheDialogEndsTheRunWithAFailureStatus) {
    StoppingGame game;
    platform::runtime::SdlRuntime runtime(flags);
    bool dialogOnScreen = false;
    game.act = [&](StoppingGame& g) {
        // A failed ASSERT leaves this lambda and not the test. The run then goes on to its frame
        // limit with dialogOnScreen still false.
        ASSERT_TRUE(g.top->errorDialogView->dialog);
        // The dialog's panel is drawn over the (empty, black) game picture.
        const auto panel = g.top->errorDialogView->dialog->dialog()->getBounds(nullptr);
        const uint32_t pixel =
            runtime.captureScreen()->getPixel32(int(panel.x + panel.width / 2), int(panel.y + panel.height / 2));
        // The mask drops the top byte, so opaque black, 0xFF000000, gives 0 and counts as no
        // dialog.
        dialogOnScreen = (pixel & 0xFFFFFF) != 0;
        const auto b = g.top->errorDialogView->dialog->button().buttonClip()->getBounds(nullptr);
        const int x = int(b.x + b.width / 2), y = int(b.y + b.height / 2);
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        pushMouse(SDL_MOUSEBUTTONUP, x, y);
    };
    const int code = runtime.run(game);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(dialogOnScreen);
    // Shows that the click ended the run and not the frame limit.
    EXPECT_THAT(runtime.framesRun(), Lt(FRAME_LIMIT));
    // Frames 0 to 3 make four updates; frames 4 and later ran without reaching the view.
    EXPECT_EQ(game.framesWorked, ERROR_FRAME + 1) << "no frame work after the error";
    EXPECT_EQ(game.top->errorDialogView->dialog->titleText().text(), "エラー #0");
    game.tearDown();
}

TEST_F(ErrorStopOnSdl, TheWindowCloseButtonEndsAStoppedGame) {
    StoppingGame game;
    game.config->errorContinue = true;  // OK would leave it open; closing the window must not
    game.act = [](StoppingGame&) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    };
    platform::runtime::SdlRuntime runtime(flags);
    runtime.run(game);
    // The run ends with the frame that queued SDL_QUIT: frame 6 is the seventh, so 7 frames have
    // run.
    EXPECT_EQ(runtime.framesRun(), ACT_FRAME + 1);
    EXPECT_TRUE(game.top->operationLogic->isErrorStop);
    game.tearDown();
}

}  // namespace
