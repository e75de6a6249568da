#pragma once
// What the game asks of the application runtime. The SDL runtime serves it in the game; tests put
// a fake behind it.
//
// Application events (on application()):
//   "activate", "deactivate"   the window gained focus or came back / lost focus or was minimised
//   "keyDown"                  KeyboardEvent; the back key quits unless a listener prevents it
//   "uncaughtError"            UncaughtErrorEvent, for an exception that left game code
// The frame event is "enterFrame" on the root display object, classicStage().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/classic/ClassicStage.h"
#include "platform/gpu/Rendra.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/GameFlags.h"
#include "platform/runtime/NetworkPoller.h"
#include "platform/runtime/TimerQueue.h"
#include "platform/sound/AudioBackend.h"

namespace platform::runtime {

class Runtime {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    virtual ~Runtime() = default;

    virtual EventDispatcher& application() = 0;
    // The root display object: the classic layer, over the GPU layer.
    virtual classic::ClassicStage& classicStage() = 0;
    // The one GPU display engine; the game sets it up and starts it.
    virtual gpu::Rendra& rendra() = 0;
    virtual sound::AudioBackend& audio() = 0;
    // One-shot timers; they run between frames only.
    virtual TimerQueue& timers() = 0;
    // The clock of timers and tweens.
    virtual const Clock& clock() const = 0;

    // Frames a second; 0 runs no frames (events and timers still come).
    virtual void setFrameRate(double fps) = 0;
    virtual double frameRate() const = 0;
    virtual int64_t framesRun() const = 0;

    // The device's full-screen size in pixels.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The folder of the save and the game's other files; it exists.
    virtual const std::filesystem::path& storageFolder() const = 0;
    virtual std::string version() const = 0;
    // The platform's maker text ("Linux" here).
    virtual std::string manufacturer() const = 0;
    virtual const GameFlags& flags() const = 0;
    // The platform's own random source, a real in [0, 1); --seed fixes it.
    virtual double platformRandom() = 0;

    virtual void openUrl(const std::string& url) = 0;
    // Ends the run with the code once the current frame or event is done.
    virtual void exit(int code) = 0;

    // The HTTP client registers here; pollers are asked between frames, in the order added.
    virtual void addNetworkPoller(NetworkPoller& poller) = 0;
    virtual void removeNetworkPoller(NetworkPoller& poller) = 0;

    // Runs after every outermost call into game code (a frame, a timer, an event, a network
    // answer), when none of the game's handlers is on the stack; the game lets go there of what
    // it removed during the call.
    void setAfterEntry(std::function<void()> task) { afterEntry_ = std::move(task); }

protected:
    void runAfterEntry() {
        if (afterEntry_) afterEntry_();
    }

private:
    std::function<void()> afterEntry_;
};

}  // namespace platform::runtime
