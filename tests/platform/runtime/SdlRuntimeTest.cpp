// The SDL runtime, headless, in this process: what happens between frames and what in them,
// scripted input, the back key, uncaught errors, activation, storage, and the screen's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "fakes/RecordingUrlOpener.h"
#include "platform/PixelProbe.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/SdlRuntime.h"
#include "platform/runtime/UncaughtErrorEvent.h"

using namespace platform;
using runtime::SdlRuntime;

namespace {

// An application made of lambdas. onStart must be set before the run, since calling an empty
// function throws; heldBack may stay empty, and then no frame is held back.
struct LambdaApp : runtime::Application {
    std::function<void(runtime::Runtime&)> onStart;
    std::function<bool()> heldBack;
    void start(runtime::Runtime& rt) override { onStart(rt); }
    bool frameHeldBack() const override { return heldBack && heldBack(); }
};

struct RuntimeFixture : ::testing::Test {
    // The process id and the test's name make the folder its own, so tests running at the same
    // time do not delete each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-runtime-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    runtime::GameFlags flags;
    std::vector<std::string> log;

    // Clears what an earlier run left but does not create the folder: the runtime has to make the
    // save folder itself, and tests that need files create the parent first.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        flags.headless = true;
        flags.saveDir = (dir / "save").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string writeScript(const std::string& text) {
        std::filesystem::create_directories(dir);
        const auto path = dir / "script.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a runtime opens the script. Call this before building the runtime, whose constructor
        // already reads the file.
        std::ofstream(path) << text;
        return path.string();
    }
    void onFrame(runtime::Runtime& rt, std::function<void()> f) {
        rt.classicStage().addEventListener(classic::ClassicStage::ENTER_FRAME, [f](runtime::Event&) { f(); });
    }
    // The application lives only for this call, while the runtime belongs to the caller and can
    // still be asked for its frame count or picture afterwards.
    int run(SdlRuntime& rt, std::function<void(runtime::Runtime&)> start) {
        LambdaApp app;
        app.onStart = std::move(start);
        return rt.run(app);
    }
};

}  // namespace

TEST_F(RuntimeFixture, TimersFireBetweenFramesNeverInsideOne) {
    flags.frames = 4;
    SdlRuntime rt(flags);
    const int code = run(rt, [&](runtime::Runtime& r) {
        r.timers().schedule(0, [&] { log.push_back("timer 0 ms after " + std::to_string(r.framesRun())); });
        r.timers().schedule(40, [&] { log.push_back("timer 40 ms after " + std::to_string(r.framesRun())); });
        onFrame(r, [&] {
            // framesRun counts finished frames, so the first frame sees 0 while it runs.
            log.push_back("frame " + std::to_string(r.framesRun()));
            if (r.framesRun() == 0)
                r.timers().schedule(
                    1, [&] { log.push_back("timer from frame 0 after " + std::to_string(r.framesRun())); });
        });
    });
    EXPECT_EQ(code, 0);
    // The timer set inside frame 0 runs only once that frame is over, when the count is 1. The 40
    // ms timer is not yet due after one frame and is after two, so it comes just before frame 2.
    EXPECT_EQ(log, (std::vector<std::string>{"timer 0 ms after 0", "frame 0", "timer from frame 0 after 1", "frame 1",
                                             "timer 40 ms after 2", "frame 2", "frame 3"}));
}

TEST_F(RuntimeFixture, ScriptedEventsArriveBetweenTheFramesTheyNameThroughThePointerPath) {
    flags.frames = 6;
    flags.script = writeScript("0 down 100 100\n2 move 120 100\n2 up 120 100\n4 key back\n");
    SdlRuntime rt(flags);
    const int code = run(rt, [&](runtime::Runtime& r) {
        // Puts the count of finished frames before each entry, so an event in the gap before frame
        // 2 is logged with 2.
        auto at = [&r] { return std::to_string(r.framesRun()) + " "; };
        r.rendra().start();
        r.rendra().stage().addEventListener(gpu::TouchEvent::TOUCH, [&, at](runtime::Event& e) {
            const auto& t = static_cast<gpu::TouchEvent&>(e).touches.at(0);
            log.push_back(at() + "touch " + gpu::touchPhaseName(t.phase) + " " + std::to_string(int(t.globalX)));
        });
        for (const char* type : {classic::MouseEvent::MOUSE_DOWN, classic::MouseEvent::MOUSE_UP})
            r.classicStage().addEventListener(type, [&, at](runtime::Event& e) { log.push_back(at() + e.type); });
        r.application().addEventListener(runtime::KeyboardEvent::KEY_DOWN, [&, at](runtime::Event& e) {
            log.push_back(at() + "back key");
            // Without this the back key would end the run at 4 frames, and the count of 6 below
            // would fail.
            e.preventDefault();  // the game stays
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rt.framesRun(), 6);
    // A press or release reaches the classic stage before it becomes a touch. The move shows up
    // only as a touch, because no classic listener for moves is added here.
    EXPECT_EQ(log, (std::vector<std::string>{"0 mouseDown", "0 touch began 100", "2 touch moved 120", "2 mouseUp",
                                             "2 touch ended 120", "4 back key"}));
}

TEST_F(RuntimeFixture, AnInputFeedIsAskedBetweenEveryTwoFramesAfterTheScriptAndTakesItsPath) {
    flags.frames = 4;
    flags.script = writeScript("1 down 100 100\n");
    SdlRuntime rt(flags);
    std::vector<int64_t> asked;
    rt.setInputFeed([&](int64_t framesRun) {
        asked.push_back(framesRun);
        std::vector<runtime::ScriptEvent> events;
        // The script presses in the same gap. The touch can end only if the press came first, so
        // the log shows that the script goes before the feed.
        if (framesRun == 1) events.push_back({1, runtime::ScriptEvent::Kind::Up, 130, 100});
        // What the feed raises is caught like any uncaught error, and the run goes on.
        if (framesRun == 2) throw std::runtime_error("feed fault");
        return events;
    });
    const int code = run(rt, [&](runtime::Runtime& r) {
        r.rendra().start();
        r.rendra().stage().addEventListener(gpu::TouchEvent::TOUCH, [&](runtime::Event& e) {
            const auto& t = static_cast<gpu::TouchEvent&>(e).touches.at(0);
            log.push_back(std::to_string(r.framesRun()) + " touch " + gpu::touchPhaseName(t.phase) + " " +
                          std::to_string(int(t.globalX)));
        });
        r.application().addEventListener(runtime::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](runtime::Event& e) {
            log.push_back("uncaught");
            e.preventDefault();
        });
    });
    EXPECT_EQ(code, 0);
    // Asked once before each of the four frames and not again after the last, even though one call
    // threw.
    EXPECT_EQ(asked, (std::vector<int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"1 touch began 100", "1 touch ended 130", "uncaught"}));
}

TEST_F(RuntimeFixture, TheBackKeyQuitsWhenNothingCancelsIt) {
    // Just an upper limit: the key in the gap before frame 3 ends the run after three frames, with
    // code 0.
    flags.frames = 100;
    flags.script = writeScript("3 key back\n");
    SdlRuntime rt(flags);
    EXPECT_EQ(run(rt, [](runtime::Runtime&) {}), 0);
    EXPECT_EQ(rt.framesRun(), 3);
}

TEST_F(RuntimeFixture, UncaughtErrorsGoToTheirListenerOrEndTheRunWithCode1) {
    flags.frames = 5;
    {
        SdlRuntime rt(flags);
        // No listener for uncaught errors is added in this first run, so the exception ends it.
        // The throw comes in the third frame, which still counts, hence 3 frames.
        const int code = run(rt, [&](runtime::Runtime& r) {
            onFrame(r, [&r] {
                if (r.framesRun() == 2) throw std::runtime_error("broken frame");
            });
        });
        EXPECT_EQ(code, 1);
        EXPECT_EQ(rt.framesRun(), 3);
    }
    SdlRuntime rt(flags);
    const int code = run(rt, [&](runtime::Runtime& r) {
        // With a listener the run keeps going to its full 5 frames and returns 0. Errors from
        // timers and from frames both arrive here.
        r.application().addEventListener(runtime::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](runtime::Event& e) {
            log.push_back(static_cast<runtime::UncaughtErrorEvent&>(e).message());
        });
        r.timers().schedule(0, [] { throw std::logic_error("broken timer"); });
        onFrame(r, [&r] {
            if (r.framesRun() == 2) throw std::runtime_error("broken frame");
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rt.framesRun(), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"broken timer", "broken frame"}));
}

TEST_F(RuntimeFixture, DeactivationAtZeroFramesASecondStopsFramesButNotTimers) {
    flags.frames = 12;  // frame periods, counted at 0 frames a second as well
    SdlRuntime rt(flags);
    int ticks = 0;
    // Declared outside the start handler because it schedules itself through a reference and is
    // still called long after that handler has returned.
    std::function<void()> tick;
    const int code = run(rt, [&](runtime::Runtime& r) {
        r.application().addEventListener(runtime::Runtime::DEACTIVATE, [&](runtime::Event&) {
            log.push_back("deactivate after " + std::to_string(r.framesRun()));
            r.setFrameRate(0);
        });
        r.application().addEventListener(runtime::Runtime::ACTIVATE, [&](runtime::Event&) {
            log.push_back("activate after " + std::to_string(r.framesRun()) + ", " + std::to_string(ticks) + " ticks");
            r.setFrameRate(30);
        });
        // Only puts the event in SDL's queue; the runtime sees it when it next reads the queue,
        // not inside the frame or timer that pushed it.
        auto window = [](Uint8 what) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = what;
            SDL_PushEvent(&e);
        };
        tick = [&, window] {
            ++ticks;
            // No frame runs at this point, so only a timer can bring the focus back. The fifth
            // tick comes after about 5 x 30 = 150 ms in the background.
            if (ticks == 5) window(SDL_WINDOWEVENT_FOCUS_GAINED);
            r.timers().schedule(30, tick);
        };
        onFrame(r, [&, window] {
            // The third frame, so the deactivation follows with a count of 3.
            if (r.framesRun() == 2) {
                window(SDL_WINDOWEVENT_FOCUS_LOST);
                window(SDL_WINDOWEVENT_MINIMIZED);  // still in the background: one deactivation
                window(SDL_WINDOWEVENT_RESTORED);
                r.timers().schedule(30, tick);
            }
        });
    });
    EXPECT_EQ(code, 0);
    // The activation reports the same count of 3 although five ticks passed: no frame ran in
    // between. Being restored does not activate by itself; gaining the focus does.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate after 3", "activate after 3, 5 ticks"}));
    // The 12 periods include those spent at 0 frames a second, which run no frame. So fewer than
    // 12 frames run, but more than 3, because they resume after the activation.
    EXPECT_GT(rt.framesRun(), 3);
    EXPECT_LT(rt.framesRun(), 12);
}

// A replay holds frames back while it waits; --frames counts only the others, so the run goes on
// for as many more frames as were held back.
TEST_F(RuntimeFixture, FramesTheApplicationHeldBackDoNotCountTowardsTheFrameCount) {
    flags.frames = 4;
    SdlRuntime rt(flags);
    LambdaApp app;
    // Starts at -1, which matches none of the held-back frames, so nothing is held back before the
    // first frame has run.
    int64_t lastFrame = -1;
    app.onStart = [&](runtime::Runtime& r) { onFrame(r, [&] { lastFrame = r.framesRun(); }); };
    // The frames that run as the first, second and fifth: held back.
    app.heldBack = [&] { return lastFrame == 0 || lastFrame == 1 || lastFrame == 4; };
    EXPECT_EQ(rt.run(app), 0);
    // Four frames that count and three held back make seven; framesRun includes both sorts.
    EXPECT_EQ(rt.framesRun(), 7);
}

TEST_F(RuntimeFixture, NetworkPollersAreAskedBetweenFramesAndWebAddressesGoToTheOpener) {
    flags.frames = 3;
    // A transfer that never ends, and one done on its third poll.
    struct Poller : runtime::NetworkPoller {
        std::vector<int64_t> at;
        runtime::Runtime* rt = nullptr;
        // At 0 the poller never removes itself, since the list already has one entry when the
        // sizes are compared.
        size_t doneAfter = 0;
        void pollCompletions() override {
            at.push_back(rt->framesRun());
            // Removes itself in the middle of being polled, so the runtime must cope with its list
            // of pollers changing during the round.
            if (at.size() == doneAfter) rt->removeNetworkPoller(*this);
        }
    } endless, quick;
    quick.doneAfter = 3;
    std::vector<std::string> opened;
    // Built after the pollers and so destroyed before them: the endless one is still registered
    // when the runtime goes.
    SdlRuntime rt(flags);
    rt.setUrlOpener(std::make_unique<fakes::RecordingUrlOpener>(opened));
    run(rt, [&](runtime::Runtime& r) {
        // Set before the pollers are added, because a poll reads the frame count through this
        // pointer.
        endless.rt = quick.rt = &r;
        r.addNetworkPoller(endless);
        r.addNetworkPoller(quick);
        r.openUrl("https://example.invalid/sproutfall/kiyaku");
    });
    // Asked between every two frames; a headless run's frames take no time, so it also waits a
    // little between them, asking again, for transfers under way.
    EXPECT_EQ(std::set<int64_t>(endless.at.begin(), endless.at.end()), (std::set<int64_t>{0, 1, 2}));
    EXPECT_GT(endless.at.size(), 3u);
    // All three polls fall in the gap before the first frame, which shows that one gap asks more
    // than once while a transfer is under way.
    EXPECT_EQ(quick.at, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/sproutfall/kiyaku"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save"));
    EXPECT_EQ(rt.storageFolder(), dir / "save");
}

TEST_F(RuntimeFixture, AReplayGetsAThrowAwayStorageFolder) {
    // The fixture's save folder has to go, since a replay with a folder of its own keeps its files
    // there.
    flags.saveDir.reset();
    flags.replay = "log.txt";
    flags.frames = 1;
    std::filesystem::path used;
    {
        SdlRuntime rt(flags);
        // The folder exists as soon as the runtime is built, before any run. The path is copied
        // out so that it can be checked after the runtime, whose destruction deletes the folder,
        // is gone.
        used = rt.storageFolder();
        EXPECT_TRUE(std::filesystem::is_directory(used));
        EXPECT_NE(used.string().find("sproutfall-replay-"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(used));
}

TEST_F(RuntimeFixture, AReplayKeepsItsFilesInANewOrEmptySaveFolderAndRefusesAnyOther) {
    flags.replay = "log.txt";
    flags.frames = 1;
    {
        SdlRuntime rt(flags);
        EXPECT_EQ(rt.storageFolder(), dir / "save");
    }
    // A folder named by the flags outlasts the runtime, unlike the throw-away one.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save"));
    // One file is enough to have the folder refused. The first runtime left it empty, so this file
    // is the only difference between the two attempts.
    std::ofstream(dir / "save" / "a.v1.sd") << "the player's";
    // Caught by hand rather than with EXPECT_THROW, because the exit code and the text are checked
    // too.
    try {
        SdlRuntime rt(flags);
        ADD_FAILURE() << "a replay used a folder holding files";
    } catch (const runtime::StartupError& e) {
        EXPECT_EQ(e.exitCode, 2);
        EXPECT_NE(std::string(e.what()).find("new or empty folder"), std::string::npos) << e.what();
    }
}

TEST_F(RuntimeFixture, TheScreenShowsTheClassicLayerOverTheGpuLayerButTheEnginesPictureDoesNot) {
    flags.frames = 2;
    SdlRuntime rt(flags);
    run(rt, [&](runtime::Runtime& r) {
        r.rendra().start();
        r.rendra().stage().addChild(gpu::Quad::create(480, 800, 0x0000FF));
        // Opaque red, 50 by 50, in the top left corner over a blue quad that fills the screen. The
        // point (10, 10) lies inside it and (100, 100) outside, so one picture shows both layers.
        r.classicStage().addChild(
            classic::Bitmap::create(std::make_shared<image::BitmapData>(50, 50, true, 0xFFFF0000)));
    });
    auto screen = rt.captureScreen();
    EXPECT_TRUE(probe::pixelNear(*screen, 10, 10, 0xFFFF0000));
    EXPECT_TRUE(probe::pixelNear(*screen, 100, 100, 0xFF0000FF));
    image::BitmapData gpuOnly(480, 800, false);
    rt.rendra().drawToBitmap(gpuOnly);
    // The same point that is red on the screen is blue here, so the engine drew only its own
    // layer.
    EXPECT_TRUE(probe::pixelNear(gpuOnly, 10, 10, 0xFF0000FF));
}

TEST_F(RuntimeFixture, StartupFaultsAreOneLineWithExitCode2) {
    flags.script = writeScript("1 down 1 2\n0 up 1 2\n");
    try {
        SdlRuntime rt(flags);
        ADD_FAILURE() << "a bad script was accepted";
    } catch (const runtime::StartupError& e) {
        EXPECT_EQ(e.exitCode, 2);
        EXPECT_NE(std::string(e.what()).find("script.txt:2:"), std::string::npos) << e.what();
    }
    // Otherwise the bad script would raise the same kind of error, and the save folder would not
    // be what is tested.
    flags.script.reset();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    // A plain file stands where the folder should be, so the folder can be neither used nor
    // created.
    flags.saveDir = (dir / "file").string();
    EXPECT_THROW(SdlRuntime rt(flags), runtime::StartupError);
}
