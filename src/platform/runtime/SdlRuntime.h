#pragma once
// The runtime of the game on SDL2: one window (480 x 800, resizable; the screen keeps its size and
// is scaled into the window with bars), one thread, one main loop. The loop alternates the gap
// between frames (SDL events, scripted input, due timers, network completions, engine events,
// tween time) with one frame (the "enterFrame" event, then the GPU layer and the classic layer
// drawn and shown), at the frame rate; at 0 frames a second it only waits for events and timers.
//
// Headless runs (--headless) use SDL's offscreen video and dummy audio, and a clock that moves by
// exactly one frame period per frame, so a headless run with the same input is the same run.
// A headless run at 0 frames a second still counts frame periods towards --frames; a frame that
// the application held back (a replay waiting for an asynchronous input) does not count.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/EntryGuard.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ScriptedInput.h"
#include "platform/runtime/StartupError.h"
#include "platform/runtime/TemporaryFolder.h"
#include "platform/runtime/UrlOpener.h"

namespace platform::runtime {

class SdlRuntime : public Runtime {
public:
    static constexpr int SCREEN_WIDTH = 480;
    static constexpr int SCREEN_HEIGHT = 800;
    // The longest a headless run waits between two frames for transfers in flight.
    static constexpr std::chrono::milliseconds HEADLESS_TRANSFER_WAIT{40};

    // Opens SDL, the window, the renderer and the sound. Throws StartupError (exit code 2) when
    // there is no display, the script is bad, a file to write at exit (--screenshot, --record)
    // has no folder to go in or there is no storage folder; a replay's throw-away storage folder
    // is gone again by then. With no audio device it warns on stderr and runs silent.
    explicit SdlRuntime(const GameFlags& flags);
    ~SdlRuntime() override;

    // Starts the application and runs until exit; gives the exit code.
    int run(Application& app);
    // Replaces how web addresses are opened (tests record them).
    void setUrlOpener(std::unique_ptr<UrlOpener> opener) { urlOpener_ = std::move(opener); }
    // A player driven from code (end-to-end tests): asked between every two frames, after the
    // script, for the touches and keys that arrive then, which take the script's path.
    using InputFeed = std::function<std::vector<ScriptEvent>(int64_t framesRun)>;
    void setInputFeed(InputFeed feed) { inputFeed_ = std::move(feed); }

    EventDispatcher& application() override { return application_; }
    classic::ClassicStage& classicStage() override { return *classic_; }
    gpu::Rendra& rendra() override { return *rendra_; }
    sound::AudioBackend& audio() override { return *audio_; }
    TimerQueue& timers() override { return timers_; }
    const Clock& clock() const override { return *clock_; }
    void setFrameRate(double fps) override;
    double frameRate() const override { return fps_; }
    int64_t framesRun() const override { return framesRun_; }
    int screenWidth() const override { return SCREEN_WIDTH; }
    int screenHeight() const override { return SCREEN_HEIGHT; }
    const std::filesystem::path& storageFolder() const override { return storage_; }
    std::string version() const override;
    std::string manufacturer() const override;
    const GameFlags& flags() const override { return flags_; }
    double platformRandom() override;
    void openUrl(const std::string& url) override;
    void exit(int code) override;
    void addNetworkPoller(NetworkPoller& poller) override;
    void removeNetworkPoller(NetworkPoller& poller) override;

    // The screen as it would be shown now, GPU and classic layers, in screen pixels.
    std::shared_ptr<image::BitmapData> captureScreen();
    const EntryGuard& guard() const { return guard_; }

private:
    void openStorage();
    void gap();
    void frame();
    void wait();
    void handle(const SDL_Event& e);
    void pointer(int type, double windowX, double windowY);
    void backKey();
    void updateActive();
    void drawScreen(gpu::Painter& painter, const geom::Matrix& screenToTarget);
    geom::Matrix screenToWindow(double windowWidth, double windowHeight) const;
    void reportUncaught(std::exception_ptr e);
    void fatal(const std::string& message);
    int64_t periodMicros() const;

    GameFlags flags_;
    EntryGuard guard_;
    // Guarded calls nest (the frame event calls its listeners through the guard again); the
    // after-entry task runs only when the outermost one returns.
    int entryDepth_ = 0;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<gpu::RenderDevice> device_;
    std::unique_ptr<gpu::Rendra> rendra_;
    std::shared_ptr<classic::ClassicStage> classic_;
    std::unique_ptr<sound::AudioBackend> audio_;
    std::unique_ptr<Clock> clock_;
    ManualClock* steppedClock_ = nullptr;  // the clock, in a headless run
    TimerQueue timers_;
    EventDispatcher application_;
    std::unique_ptr<UrlOpener> urlOpener_;
    std::optional<ScriptedInput> script_;
    InputFeed inputFeed_;
    std::vector<NetworkPoller*> pollers_;
    std::filesystem::path storage_;
    TemporaryFolder sandbox_;  // a replay's throw-away storage folder
    std::mt19937_64 random_;
    double fps_ = 30;
    int64_t framesRun_ = 0;
    // Towards --frames: the frames not held back, and in a headless run the periods without one.
    int64_t framesCounted_ = 0;
    int64_t nextFrameAt_ = 0;
    int64_t lastTweenAt_ = 0;
    bool quitting_ = false;
    int exitCode_ = 0;
    bool handlingError_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool active_ = true;
    bool pointerDown_ = false;
    SDL_Cursor* handCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
};

}  // namespace platform::runtime
