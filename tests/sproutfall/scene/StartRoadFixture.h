#pragma once
// The whole game tree with its real view root on the fake runtime, driven frame by frame along
// the start road (splash, sign-up, logo, title): frames, touches as the platform sends them to
// both layers, the back key, the record log, the save file's writes and the current scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ShellFixture.h"
#include "lattix/reproduce/LogPart.h"
#include "lattix/reproduce/Reproduce.h"
#include "platform/classic/MovieClip.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/save/SaveDataManagerImpl.h"

namespace menus_test {

class StartRoadFixture : public fakes::ShellFixture {
protected:
    static constexpr int64_t FRAME_MILLIS = 1000 / 30;

    void start() {
        startTree();
        view = std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(top->view);
        ASSERT_TRUE(view);
    }
    // The gap before a frame, then the frame.
    void step(int64_t millis = FRAME_MILLIS) {
        runtime.gap(millis);
        runtime.frame();
    }
    std::string scene() const {
        auto current = top->logic->currentScene();
        return current ? current->toString() : "";
    }
    // Steps until the scene is the one named; false after `limit` steps.
    bool stepUntil(const std::string& name, int limit = 200) {
        for (int i = 0; i < limit && scene() != name; ++i) step();
        return scene() == name;
    }
    // Steps until the logo stands on the game layer and the title follows once it is skipped.
    void skipToTitle() {
        ASSERT_TRUE(stepUntil("[object SplashLogoScene]"));
        step();
        tap(240, 400);
        ASSERT_EQ(scene(), "[object TitleScene]");
    }

    // A finger put down and lifted at a point of the 480 x 800 screen: the classic layer hears it
    // first, then the GPU engine, as the platform sends it.
    void press(double x, double y) {
        runtime.classicStage().pointerDown(x, y);
        runtime.rendra().pointerDown(x, y);
    }
    void lift(double x, double y) {
        runtime.classicStage().pointerUp(x, y);
        runtime.rendra().pointerUp(x, y);
    }
    void tap(double x, double y) {
        press(x, y);
        lift(x, y);
    }
    void tap(const platform::gpu::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The hardware back key; true when the platform would then leave the game.
    bool backKey() {
        platform::runtime::KeyboardEvent e(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(e);
        return !e.defaultPrevented;
    }

    // Every logged input's way and command, cut to `width` characters.
    std::vector<std::string> logged(size_t width = 60) {
        std::vector<std::string> out;
        for (const auto& part : *top->reproduce->getRecordLog()->list)
            out.push_back(part->logway->toString().substr(0, width));
        return out;
    }
    int loggedCount(const std::string& entry) {
        const auto all = logged(200);
        return int(std::count(all.begin(), all.end(), entry));
    }
    // Whole writes of the save file so far.
    int saveWrites() const {
        const std::string tmp = std::string("write ") + sproutfall::save::SaveDataManagerImpl::TEMPORARY_PATH;
        return int(std::count(files->steps.begin(), files->steps.end(), tmp));
    }

    platform::gpu::Sprite& classicLayer() { return *view->flashLayer; }
    // The clips of a class standing on the classic layer, bottom first.
    std::vector<platform::classic::MovieClip*> clipsOnClassicLayer(const std::string& className) {
        std::vector<platform::classic::MovieClip*> out;
        for (int i = 0; i < classicLayer().numChildren(); ++i)
            if (auto* clip = dynamic_cast<platform::classic::MovieClip*>(classicLayer().getChildAt(i).get()))
                if (clip->className() == className) out.push_back(clip);
        return out;
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& p : runtime.recordedAudio().plays) out.push_back(p.name);
        return out;
    }

    std::shared_ptr<sproutfall::clipweaveView::ClipweaveView> view;
};

}  // namespace menus_test
