/*
 * Runs the application on SDL: it opens the window, renderer, sound and storage, then loops until
 * an exit is asked for. run() starts the application and alternates gap(), which brings in input,
 * timers, network answers and tweens, with frame(). Calls that can reach game code go through
 * guard_, which turns an escaping exception into an uncaughtError event or a fatal end. exit() and
 * fatal() only set quitting_ and exitCode_, which the loop reads between steps. A headless run
 * takes the same path, but on a clock that the loop itself moves on.
 */
#include "platform/runtime/SdlRuntime.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "Version.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/SdlUrlOpener.h"
#include "platform/runtime/SteadyClock.h"
#include "platform/runtime/UncaughtErrorEvent.h"
#include "platform/sound/MixerAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"

namespace platform::runtime {

namespace {

std::unique_ptr<Clock> makeClock(bool headless) {
    if (headless) return std::make_unique<ManualClock>();
    return std::make_unique<SteadyClock>();
}

// Tries OpenGL, then clears the hint so that SDL may pick another accelerated driver, and last the
// software renderer, which is the only one a headless run asks for. Each attempt demands render
// targets, because captureScreen draws into one. Null means that all attempts failed.
SDL_Renderer* makeRenderer(SDL_Window* window, bool headless) {
    SDL_Renderer* r = nullptr;
    if (!headless) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!r) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
            r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    return r;
}

// SDL falls back on drivers without a screen when there is no display; a windowed run takes one
// of those only when SDL_VIDEODRIVER names it.
bool displayDriverChosen() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // `current` cannot be null here: a null gives an empty name, for which the test above has
    // already returned true.
    return asked && SDL_strcasecmp(asked, current) == 0;
}

// A file written at the end of the run needs a folder to go in; better to say so before the run
// than after it.
void checkFolderOf(const std::string& flag, const std::optional<std::string>& file) {
    if (!file) return;
    const std::filesystem::path folder = std::filesystem::path(*file).parent_path();
    if (folder.empty()) return;  // the working folder
    std::error_code ec;
    // Asked once with an error code, so nothing is thrown from here and all the tests below judge
    // the same answer.
    const auto status = std::filesystem::status(folder, ec);
    if (std::filesystem::is_directory(status)) return;
    const std::string head = flag + " " + *file + ": ";
    if (std::filesystem::exists(status)) throw StartupError(head + folder.string() + " is not a folder", 2);
    // A missing folder can be reported with or without an error code, so both count.
    // not_a_directory comes up when a part further up the path is a plain file, as in
    // notes.txt/out/shot.png.
    if (!ec || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        throw StartupError(head + "there is no folder " + folder.string(), 2);
    throw StartupError(head + "cannot use the folder " + folder.string() + " (" + ec.message() + ")", 2);
}

}  // namespace

// The script, the output folders and the storage are checked before SDL starts, so a bad flag is
// reported without a window flashing up. The destructor does not run when a constructor throws, so
// each failure after SDL_Init has succeeded must undo by hand what was opened before it. timers_
// is built on *clock_, so clock_ has to come first among the members.
SdlRuntime::SdlRuntime(const GameFlags& flags) : flags_(flags), clock_(makeClock(flags.headless)), timers_(*clock_) {
    guard_ = [this](const EntryCall& call) {
        // Guards nest: frame() guards enterFrame, which gets the guard for its own calls. The
        // depth then goes 1, 2, 1, 0, and runAfterEntry runs only at 0, when no handler is on the
        // stack.
        ++entryDepth_;
        try {
            call();
        } catch (...) {
            // Reported before the depth drops, so whatever the uncaughtError listeners remove is
            // let go by the runAfterEntry that follows.
            reportUncaught(std::current_exception());
        }
        if (--entryDepth_ == 0) {
            try {
                runAfterEntry();
            } catch (...) {
                reportUncaught(std::current_exception());
            }
        }
    };
    // Not null only in a headless run. The loop uses this pointer to tell whether it must move the
    // clock itself.
    steppedClock_ = dynamic_cast<ManualClock*>(clock_.get());
    // With --seed 7 the seed is 7; otherwise two 32-bit draws from the system's random source form
    // the upper and the lower half of a 64-bit seed.
    random_.seed(flags_.seed ? uint64_t(*flags_.seed)
                             : uint64_t(std::random_device{}()) << 32 | std::random_device{}());
    if (flags_.script) {
        try {
            script_ = ScriptedInput::load(*flags_.script);
        } catch (const std::exception& e) {
            throw StartupError(e.what(), 2);
        }
    }
    checkFolderOf("--screenshot", flags_.screenshot);
    checkFolderOf("--record", flags_.record);
    openStorage();

    if (flags_.headless) {
        // The override priority outranks the environment, so a SDL_VIDEODRIVER set there cannot
        // give a headless run a real window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The software renderer draws into plain memory; no graphics library is loaded for it.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else if (!std::getenv("SDL_VIDEODRIVER")) {
        // Only the drivers a display is announced for are tried, so a machine without one gets
        // one clear message and no noise from drivers that cannot connect.
        std::string drivers;
        // SDL tries the list from left to right. With both variables set it is
        // "x11,wayland,KMSDRM"; with neither only KMSDRM is left, which draws to a console without
        // a display server.
        if (std::getenv("DISPLAY")) drivers += "x11,";
        if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // The game has its own back key handling and quits itself; no screensaver while playing.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw StartupError(
            std::string("no display to open a window on (") + SDL_GetError() + "); use --headless to run without one",
            2);
    if (!flags_.headless && !displayDriverChosen()) {
        // Copied before SDL_Quit, after which there is no current driver to name.
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_Quit();
        throw StartupError("no display to open a window on (only the " + driver +
                               " video driver works here); use --headless to run without one",
                           2);
    }
    window_ = SDL_CreateWindow("Sproutfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH,
                               SCREEN_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw StartupError("cannot open a window (" + why + "); use --headless to run without one", 2);
    }
    SDL_Renderer* renderer = makeRenderer(window_, flags_.headless);
    if (!renderer) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw StartupError("cannot draw into the window (" + why + ")", 2);
    }
    device_ = std::make_unique<gpu::RenderDevice>(renderer);
    // Making the renderer can hide and show the window again; the game starts active.
    SDL_PumpEvents();
    // The pump brings waiting window events into the queue so that the flush catches them. One
    // left over could reach handle() as a hide and send a false "deactivate".
    SDL_FlushEvent(SDL_WINDOWEVENT);
    rendra_ = std::make_unique<gpu::Rendra>(*device_, SCREEN_WIDTH, SCREEN_HEIGHT);
    classic_ = classic::ClassicStage::create(SCREEN_WIDTH, SCREEN_HEIGHT);
    classic_->setTextInputSwitch([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    // SDL may begin with text input switched on; it stays off until the classic stage asks for it
    // through the switch above.
    SDL_StopTextInput();

    try {
        // A failure to open sound is not fatal. The silent backend stands in behind the same
        // interface, so audio_ is set either way.
        audio_ = std::make_unique<sound::MixerAudioBackend>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sproutfall: warning: %s; the game runs without sound\n", e.what());
        audio_ = std::make_unique<sound::SilentAudioBackend>();
    }
    urlOpener_ = std::make_unique<SdlUrlOpener>();
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

// Sound, stages and device are let go by hand because members are otherwise destroyed after this
// body, when the window and SDL are already gone. They go in the reverse order of their making:
// rendra_ was built on device_, and device_ on the window's renderer.
SdlRuntime::~SdlRuntime() {
    audio_.reset();
    classic_.reset();
    rendra_.reset();
    device_.reset();
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Picks the storage folder from four cases, and their order matters: the replay cases come first,
// because the plain --save-dir case further down accepts a folder that already holds files.
void SdlRuntime::openStorage() {
    std::error_code ec;
    if (flags_.replay && flags_.saveDir) {
        // A replay never touches the player's files: the folder it keeps its own in must be new.
        storage_ = *flags_.saveDir;
        // is_directory must be asked before is_empty, which is also true for a plain file of no
        // bytes. A path that does not exist passes and is created below.
        if (std::filesystem::exists(storage_, ec) &&
            (!std::filesystem::is_directory(storage_, ec) || !std::filesystem::is_empty(storage_, ec)))
            throw StartupError("a replay keeps its files only in a new or empty folder, not in " + storage_.string(),
                               2);
        std::filesystem::create_directories(storage_, ec);
        if (ec) throw StartupError("cannot use " + storage_.string() + " as the storage folder: " + ec.message(), 2);
        return;
    }
    if (flags_.replay) {
        // A replay never touches the player's files.
        if (!sandbox_.make("sproutfall-replay-")) throw StartupError("cannot make a storage folder for the replay", 2);
        storage_ = sandbox_.path();
        return;
    }
    if (flags_.saveDir) {
        storage_ = *flags_.saveDir;
        // A folder that is already there is no error, so a save folder can be used again from run
        // to run.
        std::filesystem::create_directories(storage_, ec);
        if (ec || !std::filesystem::is_directory(storage_))
            throw StartupError("cannot use " + storage_.string() +
                                   " as the storage folder: " + (ec ? ec.message() : std::string("not a folder")),
                               2);
        return;
    }
    char* pref = SDL_GetPrefPath("", "sproutfall");
    if (!pref)
        throw StartupError(std::string("no storage folder for the save (") + SDL_GetError() + "); use --save-dir", 2);
    // The text belongs to SDL and has to be released with SDL_free, so storage_ takes its copy
    // first.
    storage_ = pref;
    SDL_free(pref);
}

std::string SdlRuntime::version() const { return SPROUTFALL_VERSION; }
std::string SdlRuntime::manufacturer() const { return SDL_GetPlatform(); }

// Keeps the upper 53 bits of a 64-bit draw, as many as a double holds exactly. The largest result
// is (2^53 - 1) / 2^53, so 1 never comes out.
double SdlRuntime::platformRandom() { return double(random_() >> 11) * 0x1p-53; }

void SdlRuntime::openUrl(const std::string& url) { urlOpener_->openUrl(url); }

// The first call decides the code and later ones are ignored. Nothing stops at once: the caller
// goes on, and the loop ends at its next look at quitting_.
void SdlRuntime::exit(int code) {
    if (quitting_) return;
    quitting_ = true;
    exitCode_ = code;
}

// Adding a poller twice has no effect. Only its address is kept, so a poller must be removed
// before it is destroyed.
void SdlRuntime::addNetworkPoller(NetworkPoller& poller) {
    if (std::find(pollers_.begin(), pollers_.end(), &poller) == pollers_.end()) pollers_.push_back(&poller);
}

void SdlRuntime::removeNetworkPoller(NetworkPoller& poller) { std::erase(pollers_, &poller); }

void SdlRuntime::setFrameRate(double fps) {
    // A negative, infinite or NaN rate becomes 0.
    fps = std::isfinite(fps) ? std::max(0.0, fps) : 0.0;
    // While the rate was 0 nextFrameAt_ stood still and may lie far back, so the first frame is
    // set one period from now: 33333 microseconds at 30 frames a second. A change between two
    // rates above 0 leaves the frame already due where it is.
    if (fps_ == 0 && fps > 0) nextFrameAt_ = clock_->nowMicros() + int64_t(1e6 / fps);
    fps_ = fps;
}

int64_t SdlRuntime::periodMicros() const {
    // A headless run at 0 frames a second still moves its clock by the usual period.
    const double fps = fps_ > 0 ? fps_ : 30.0;
    return int64_t(std::llround(1e6 / fps));
}

// Gives the error to the uncaughtError listeners, or ends the run when there are none.
// handlingError_ catches the case where a listener's own work fails inside a nested guard: that
// second error comes back here and is fatal instead of starting another round. An exception that
// leaves a listener directly is caught below, and both messages are printed.
void SdlRuntime::reportUncaught(std::exception_ptr e) {
    UncaughtErrorEvent event(e);
    if (handlingError_ || !application_.hasEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR)) {
        fatal(event.message());
        return;
    }
    handlingError_ = true;
    try {
        application_.dispatchEvent(event);
    } catch (...) {
        UncaughtErrorEvent second(std::current_exception());
        fatal(event.message() + "; then, handling it: " + second.message());
    }
    handlingError_ = false;
}

void SdlRuntime::fatal(const std::string& message) {
    std::fprintf(stderr, "sproutfall: uncaught error: %s\n", message.c_str());
    // Ends the run with 1 even when an exit with another code was already asked for.
    quitting_ = true;
    exitCode_ = 1;
}

// If start() asks for an exit or fails for good, the loop is never entered, but a screenshot asked
// for is still taken.
int SdlRuntime::run(Application& app) {
    nextFrameAt_ = clock_->nowMicros();
    lastTweenAt_ = clock_->nowMicros();
    guard_([&] { app.start(*this); });
    if (flags_.frames && *flags_.frames == 0) exit(0);
    // --frames counts the frames the application did not hold back.
    auto count = [&] {
        if (app.frameHeldBack()) return;
        // framesCounted_ serves --frames only. framesRun_, which times the scripted input, also
        // counts the frames held back.
        ++framesCounted_;
        if (flags_.frames && framesCounted_ >= *flags_.frames) exit(0);
    };
    while (!quitting_) {
        // The gap comes before the frame, so input scripted for frame 0 arrives before the first
        // frame.
        gap();
        if (quitting_) break;
        if (steppedClock_) {
            // Headless: a frame per period, as fast as the machine goes; a period without a frame
            // (0 frames a second) counts as one.
            if (fps_ > 0) {
                frame();
                count();
            } else if (flags_.frames && ++framesCounted_ >= *flags_.frames) {
                exit(0);
            }
            // The next gap() sees exactly one period gone by, whatever time the frame really took,
            // so timers and tweens behave alike on fast and slow machines.
            steppedClock_->advance(periodMicros());
            continue;
        }
        const int64_t now = clock_->nowMicros();
        if (fps_ > 0 && now >= nextFrameAt_) {
            frame();
            // With a period of 33333 and a frame due at 100000 but begun at 105000, the next is
            // due at 133333 and the pace is kept. Had it begun at 140000, then 133333 would
            // already be past, and the next is set to 173333.
            nextFrameAt_ += periodMicros();
            // A late frame is not made up for; the next one keeps the pace from now.
            if (nextFrameAt_ < now) nextFrameAt_ = now + periodMicros();
            count();
        } else {
            wait();
        }
    }
    if (flags_.screenshot) {
        try {
            captureScreen()->savePng(*flags_.screenshot);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sproutfall: cannot write the screenshot: %s\n", e.what());
            // An exit code that already tells of an error is kept.
            if (exitCode_ == 0) exitCode_ = 1;
        }
    }
    return exitCode_;
}

// Sleeps until the next frame, timer or poll, whichever is first, or until an event arrives. The
// rounding up to whole milliseconds (200 microseconds left give 1) keeps the loop from spinning
// through the last fraction. At most 100 ms pass before the loop looks again.
void SdlRuntime::wait() {
    int64_t until = fps_ > 0 ? nextFrameAt_ : clock_->nowMicros() + 100'000;
    if (auto t = timers_.nextDueMicros()) until = std::min(until, *t);
    // Transfers in flight are polled often.
    if (!pollers_.empty()) until = std::min(until, clock_->nowMicros() + 5'000);
    const int64_t ms = std::max<int64_t>(0, (until - clock_->nowMicros() + 999) / 1000);
    // A null event pointer leaves the event that ends the wait in the queue, where gap() picks it
    // up.
    if (ms > 0) SDL_WaitEventTimeout(nullptr, int(std::min<int64_t>(ms, 100)));
}

// Does the work between two frames in a fixed order: window events, scripted input, fed input, due
// timers, network answers, the GPU stage's pending events, then tweens. The next frame therefore
// shows what all of them changed.
void SdlRuntime::gap() {
    SDL_Event e;
    while (!quitting_ && SDL_PollEvent(&e)) guard_([&] { handle(e); });
    auto play = [&](const std::vector<ScriptEvent>& events) {
        for (const ScriptEvent& s : events) {
            if (quitting_) break;
            // Each event has a guard of its own, so one that fails does not swallow those after
            // it.
            guard_([&] {
                switch (s.kind) {
                    case ScriptEvent::Kind::Down: pointer(SDL_MOUSEBUTTONDOWN, s.x, s.y); break;
                    case ScriptEvent::Kind::Move: pointer(SDL_MOUSEMOTION, s.x, s.y); break;
                    case ScriptEvent::Kind::Up: pointer(SDL_MOUSEBUTTONUP, s.x, s.y); break;
                    case ScriptEvent::Kind::Back: backKey(); break;
                }
            });
        }
    };
    if (script_) play(script_->take(framesRun_));
    if (inputFeed_ && !quitting_) {
        std::vector<ScriptEvent> fed;
        // If the feed throws, the guard reports it and `fed` stays empty, so nothing is played.
        guard_([&] { fed = inputFeed_(framesRun_); });
        play(fed);
    }
    timers_.runDue(guard_);
    auto poll = [&] {
        // Walks over a copy because a completion handler may add or remove pollers. The search in
        // the live list skips one removed meanwhile, whose object may be gone; one added meanwhile
        // waits for the next poll.
        for (NetworkPoller* p : std::vector<NetworkPoller*>(pollers_)) {
            if (std::find(pollers_.begin(), pollers_.end(), p) != pollers_.end()) guard_([&] { p->pollCompletions(); });
        }
    };
    poll();
    // A headless run's frames take no time, so a transfer in flight is given some between two
    // of them, as a frame of a shown run would give it: a quick answer arrives on the frame a
    // player would see it.
    if (steppedClock_) {
        // Measured in real time, since the runtime's own clock stands still here and the limit
        // would never be reached. With no poller registered the loop costs nothing, and it ends
        // early once the last one is removed.
        const auto until = std::chrono::steady_clock::now() + HEADLESS_TRANSFER_WAIT;
        while (!pollers_.empty() && !quitting_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            poll();
        }
    }
    rendra_->dispatchPendingEvents(guard_);
    // Read once and used both for the step and as the start of the next, so no time is lost or
    // counted twice between gaps. A headless step at 30 frames a second is 0.033333 seconds.
    const int64_t now = clock_->nowMicros();
    rendra_->advanceTime(double(now - lastTweenAt_) / 1e6, guard_);
    lastTweenAt_ = now;
}

// Fits the whole screen into the window without distorting it and centres it, leaving bars at the
// sides or above and below. For a 480 x 800 screen in a 960 x 800 window the scale is min(2, 1) =
// 1 and the picture starts at x = 240.
geom::Matrix SdlRuntime::screenToWindow(double windowWidth, double windowHeight) const {
    const double scale = std::min(windowWidth / SCREEN_WIDTH, windowHeight / SCREEN_HEIGHT);
    return {scale, 0, 0, scale, (windowWidth - SCREEN_WIDTH * scale) / 2, (windowHeight - SCREEN_HEIGHT * scale) / 2};
}

// The one path for mouse and scripted touches, in screen pixels. The classic layer lies on top and
// is told first, then the GPU stage. The classic stage gets the guard to use itself, while the GPU
// stage's call is guarded as a whole.
void SdlRuntime::pointer(int type, double screenX, double screenY) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
            pointerDown_ = true;
            classic_->pointerDown(screenX, screenY, guard_);
            guard_([&] { rendra_->pointerDown(screenX, screenY); });
            break;
        case SDL_MOUSEMOTION:
            classic_->pointerMove(screenX, screenY, guard_);
            guard_([&] { rendra_->pointerMove(screenX, screenY); });
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a press before it is dropped, so neither layer sees an "up" that
            // has no "down".
            if (!pointerDown_) return;
            pointerDown_ = false;
            classic_->pointerUp(screenX, screenY, guard_);
            guard_([&] { rendra_->pointerUp(screenX, screenY); });
            break;
    }
    // Chosen after both layers have handled the event, since a handler may have changed what lies
    // under the pointer.
    if (window_ && !flags_.headless) SDL_SetCursor(classic_->wantsHandCursor() ? handCursor_ : arrowCursor_);
}

void SdlRuntime::backKey() {
    KeyboardEvent e(KeyboardEvent::BACK);
    application_.dispatchEvent(e);
    // Listeners have all run by now, so the flag is final. If one throws, this line is skipped and
    // the error path decides whether the run ends.
    if (!e.defaultPrevented) exit(0);
}

// The game is active only while the window has the focus and is not minimised. Events go out on a
// change only: losing the focus and then being minimised sends one "deactivate", not two.
void SdlRuntime::updateActive() {
    const bool active = focused_ && !minimized_;
    if (active == active_) return;
    active_ = active;
    Event e(active ? ACTIVATE : DEACTIVATE);
    application_.dispatchEvent(e);
}

void SdlRuntime::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: exit(0); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
                default: return;
            }
            updateActive();
            break;
        case SDL_KEYDOWN:
            // A key held down counts once.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                backKey();
                break;
            }
            // Backspace goes to the classic stage for its text and is then also sent as an
            // ordinary "keyDown".
            if (e.key.keysym.sym == SDLK_BACKSPACE) classic_->backspace();
            {
                KeyboardEvent k(uint32_t(e.key.keysym.sym));
                application_.dispatchEvent(k);
            }
            break;
        case SDL_TEXTINPUT: classic_->textInput(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Only the left button acts as a touch. The type is tested first because a motion
            // event has no button field to read.
            if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
            int w = 0, h = 0;
            // Mouse positions come in window units, so the window's size is used here and not the
            // output size in pixels, which can be larger on a high-density display. In a 960 x 800
            // window a click at x = 250 becomes screen x = 10.
            SDL_GetWindowSize(window_, &w, &h);
            const double wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
            const double wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
            const geom::Point p = screenToWindow(w, h).inverted().transformPoint(wx, wy);
            pointer(int(e.type), p.x, p.y);
            break;
        }
        // The first event means that the contents of render targets are lost, the second that the
        // textures are lost as well; the flag tells the engine which.
        case SDL_RENDER_TARGETS_RESET: rendra_->handleDeviceReset(false); break;
        case SDL_RENDER_DEVICE_RESET: rendra_->handleDeviceReset(true); break;
        default: break;
    }
}

// Draws the GPU layer first and the classic layer over it, which is left out when stateWithin
// gives no state. The flush comes last, so that both layers are on the target before it is shown
// or read.
void SdlRuntime::drawScreen(gpu::Painter& painter, const geom::Matrix& screenToTarget) {
    rendra_->render(painter, screenToTarget);
    gpu::RenderState state;
    state.matrix = screenToTarget;
    if (auto s = classic_->stateWithin(state)) classic_->render(painter, *s);
    painter.flush();
}

void SdlRuntime::frame() {
    guard_([&] { classic_->enterFrame(guard_); });
    // Nobody sees a headless run's frames: its picture is drawn only when one is taken.
    if (quitting_ || flags_.headless) {
        // Counted on both ways out and only after enterFrame, so its listeners still see the
        // number of frames finished before this one.
        ++framesRun_;
        return;
    }
    gpu::Painter painter(*device_);
    painter.setTarget(nullptr);
    // Black also fills the bars that screenToWindow leaves around the picture.
    device_->clearTarget(0xFF000000);
    const SDL_Point out = device_->outputSize();
    guard_([&] { drawScreen(painter, screenToWindow(out.x, out.y)); });
    SDL_RenderPresent(device_->renderer());
    ++framesRun_;
}

// Draws the screen afresh into a target of the screen's own size, so the picture does not depend
// on the size of the window and can be taken in a headless run, which draws no frames.
std::shared_ptr<image::BitmapData> SdlRuntime::captureScreen() {
    auto target = device_->createRenderTarget(SCREEN_WIDTH, SCREEN_HEIGHT);
    gpu::Painter painter(*device_);
    painter.setTarget(target.get());
    device_->clearTarget(0xFF000000);
    drawScreen(painter, {});
    // Read while the target is still set; after the switch back to the window the pixels would
    // come from there.
    auto picture = device_->readPixels({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
    painter.setTarget(nullptr);
    return picture;
}

}  // namespace platform::runtime
