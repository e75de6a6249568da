#pragma once
// A runtime for tests of code that talks to the runtime: no window, a software render device,
// a manual clock, recorded sounds, web addresses and exits. Tests drive it a gap or a frame at
// a time.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fakes/RecordingAudioBackend.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Runtime.h"

namespace fakes {

class FakeRuntime : public platform::runtime::Runtime {
public:
    FakeRuntime()
        : device_(platform::gpu::RenderDevice::createSoftware(480, 800)),
          rendra_(*device_, 480, 800),
          classic_(platform::classic::ClassicStage::create(480, 800)),
          timers_(clock_),
          storage_(std::filesystem::temp_directory_path()) {}

    platform::runtime::EventDispatcher& application() override { return application_; }
    platform::classic::ClassicStage& classicStage() override { return *classic_; }
    platform::gpu::Rendra& rendra() override { return rendra_; }
    platform::sound::AudioBackend& audio() override { return audio_; }
    platform::runtime::TimerQueue& timers() override { return timers_; }
    const platform::runtime::Clock& clock() const override { return clock_; }
    void setFrameRate(double fps) override { fps_ = fps; }
    double frameRate() const override { return fps_; }
    int64_t framesRun() const override { return frames_; }
    int screenWidth() const override { return 480; }
    int screenHeight() const override { return 800; }
    const std::filesystem::path& storageFolder() const override { return storage_; }
    std::string version() const override { return "0.0.0-test"; }
    std::string manufacturer() const override { return "Test"; }
    const platform::runtime::GameFlags& flags() const override { return flags_; }
    double platformRandom() override { return 0.5; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void exit(int code) override { exitCodes.push_back(code); }
    void addNetworkPoller(platform::runtime::NetworkPoller& p) override { pollers_.push_back(&p); }
    void removeNetworkPoller(platform::runtime::NetworkPoller& p) override { std::erase(pollers_, &p); }

    // The gap between frames, after the clock moved on by `millis`.
    void gap(int64_t millis = 0) {
        clock_.advanceMillis(millis);
        timers_.runDue();
        for (auto* p : std::vector(pollers_)) p->pollCompletions();
        rendra_.dispatchPendingEvents();
        rendra_.advanceTime(double(millis) / 1000);
        runAfterEntry();
    }
    // One frame: the frame event, then the GPU layer and the classic layer drawn.
    void frame() {
        classic_->enterFrame();
        platform::gpu::Painter painter(*device_);
        painter.setTarget(nullptr);
        device_->clearTarget(0xFF000000);
        rendra_.render(painter, {});
        platform::gpu::RenderState state;
        if (auto s = classic_->stateWithin(state)) classic_->render(painter, *s);
        painter.flush();
        audio_.frame = ++frames_;
        runAfterEntry();
    }
    // The GPU layer drawn again as it stands, with no frame event (nothing moves on), and its picture.
    std::shared_ptr<platform::image::BitmapData> redrawn() {
        platform::gpu::Painter painter(*device_);
        painter.setTarget(nullptr);
        device_->clearTarget(0xFF000000);
        rendra_.render(painter, {});
        painter.flush();
        return picture();
    }
    // The picture of the last frame, 480 x 800.
    std::shared_ptr<platform::image::BitmapData> picture() { return device_->readPixels({0, 0, 480, 800}); }

    platform::runtime::ManualClock& manualClock() { return clock_; }
    RecordingAudioBackend& recordedAudio() { return audio_; }
    std::vector<std::string> openedUrls;
    std::vector<int> exitCodes;

private:
    std::unique_ptr<platform::gpu::RenderDevice> device_;
    platform::gpu::Rendra rendra_;
    std::shared_ptr<platform::classic::ClassicStage> classic_;
    platform::runtime::ManualClock clock_;
    platform::runtime::TimerQueue timers_;
    platform::runtime::EventDispatcher application_;
    RecordingAudioBackend audio_;
    std::filesystem::path storage_;
    platform::runtime::GameFlags flags_;
    std::vector<platform::runtime::NetworkPoller*> pollers_;
    double fps_ = 30;
    int64_t frames_ = 0;
};

}  // namespace fakes
