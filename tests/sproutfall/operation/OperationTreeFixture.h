#pragma once
// The whole tree of the game on a fake runtime and a fake view, for tests of the operation layer:
// every call into game code goes through a guard that hands an escaping exception to the
// runtime's "uncaughtError" event, as the SDL runtime does; notes are collected; the report
// sender is the test's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeRuntime.h"
#include "fakes/FakeSaveFileSystem.h"
#include "fakes/FakeView.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/Reproduce.h"
#include "logging/Note.h"
#include "platform/classic/MovieClip.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/UncaughtErrorEvent.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/operation/ErrorDialogView.h"
#include "sproutfall/operation/ErrorOperation.h"
#include "sproutfall/operation/LogSender.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/util/PlatformContext.h"

namespace operation_test {

// A report sender that keeps what it was asked to send.
class RecordingLogSender : public lattix::core::GearHolderImpl, public sproutfall::operation::LogSender {
public:
    struct Report {
        std::string errorDesc, playData, errorId;
    };
    void sendLog(const std::string& errorDesc, const std::string& playData, const std::string& errorId) override {
        reports.push_back({errorDesc, playData, errorId});
    }
    std::string toString() const override { return "[object RecordingLogSender]"; }
    std::vector<Report> reports;
};

// An operation view that keeps what the operation logic tells it.
class RecordingOperationView : public lattix::core::GearHolderImpl, public sproutfall::operation::OperationView {
public:
    void updateLog(int32_t count) override { counts.push_back(count); }
    void setContext(const platform::gpu::SpritePtr& l) override { layer = l; }
    void displayFile(const std::vector<lattix::reproduce::DisplaySnapshot>& s) override { snapshots = s; }
    std::string toString() const override { return "[object RecordingOperationView]"; }
    std::vector<int32_t> counts;
    std::vector<lattix::reproduce::DisplaySnapshot> snapshots;
    platform::gpu::SpritePtr layer;
};

class OperationTreeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        sproutfall::Sproutfall::setStaticDefaults();
        logging::Note::setDisplayFunction(
            [this](const lattix::util::Value& m, const logging::SourcePos&) { notes.push_back(m.toString()); },
            [](const lattix::util::Value&, const logging::SourcePos&) {});
        config = std::make_shared<sproutfall::config::DevConfig>();
        sproutfall::config::DevConfig_offlineRelease().setting(*config);
        config->view = [this] { return view; };
        config->saveDataManager = [this] {
            return std::make_shared<sproutfall::save::SaveDataManagerImpl>(
                files, std::make_shared<sproutfall::save::RuntimeOneShotTimer>(),
                [] { return std::string("00000000-0000-4000-8000-000000000001"); });
        };
        config->logSender = [this] { return sender; };
        // A development switch of the test: the view's update throws, in the middle of a frame.
        view->onStep = [this](const std::string& step) {
            if (throwInFrame && step == "update") throwInFrame();
        };
    }
    void start() {
        auto root =
            std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
        top = std::make_shared<sproutfall::context::Top>(root, config);
        top->gear.initializeTop(nullptr);
    }
    void TearDown() override {
        // The dialog kit keeps open dialogs alive; they listen to this runtime's back key.
        if (top && top->errorDialogView && top->errorDialogView->dialog) top->errorDialogView->dialog->dispose();
        if (top) tearDownTree();
        top.reset();
        lattix::core::GearReleasePool::drain();
        sproutfall::util::PlatformContext::install(nullptr);
        logging::Note::resetForTest();
    }
    // Takes the tree down, last child first, while the runtime it listens to still exists.
    void tearDownTree() {
        while (!top->gear.children().empty()) {
            auto child = top->gear.children().back();
            top->gear.removeChild(*child);
        }
    }

    // A call into game code as the runtime makes it.
    void guarded(const std::function<void()>& call) {
        try {
            call();
        } catch (...) {
            platform::runtime::UncaughtErrorEvent event(std::current_exception());
            if (!runtime.application().hasEventListener(event.type)) {
                fatal.push_back(event.message());
                return;
            }
            runtime.application().dispatchEvent(event);
        }
    }
    void frame() {
        guarded([this] { runtime.frame(); });
    }
    void gap(int64_t millis = 1) {
        guarded([this, millis] { runtime.gap(millis); });
    }
    // The back key as the SDL runtime sends it; true when nothing kept the application.
    bool backKey() {
        platform::runtime::KeyboardEvent e(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(e);
        return !e.defaultPrevented;
    }
    // A press and release on the middle of a display object, through the classic stage.
    void tap(const platform::gpu::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        auto& stage = runtime.classicStage();
        stage.pointerDown(x, y, [this](const platform::runtime::EntryCall& c) { guarded(c); });
        stage.pointerUp(x, y, [this](const platform::runtime::EntryCall& c) { guarded(c); });
    }
    const std::shared_ptr<sproutfall::scene::dialog::OneButtonDialog>& dialog() { return top->errorDialogView->dialog; }
    sproutfall::operation::ErrorOperation& errors() { return *top->operationLogic->errorOperation; }
    std::vector<std::string> notesWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.find(part) != std::string::npos) out.push_back(n);
        return out;
    }

    fakes::FakeRuntime runtime;
    std::shared_ptr<fakes::FakeSaveFileSystem> files = std::make_shared<fakes::FakeSaveFileSystem>();
    std::shared_ptr<fakes::FakeView> view = std::make_shared<fakes::FakeView>();
    std::shared_ptr<sproutfall::operation::LogSender> sender = std::make_shared<RecordingLogSender>();
    std::shared_ptr<sproutfall::config::DevConfig> config;
    std::shared_ptr<sproutfall::context::Top> top;
    std::function<void()> throwInFrame;
    std::vector<std::string> notes;
    // Errors that reached the runtime with no listener for them.
    std::vector<std::string> fatal;
};

}  // namespace operation_test
